#include "translation.h"

#include <QCoreApplication>
#include <QTranslator>

namespace {

// The translations lie in the program's resources (see translations/), one per language.
bool loadTranslation(QTranslator& translator, const QLocale& locale)
{
    const QString prefix = QStringLiteral(":/i18n/rerozivevo_");
    // A regional translation first (pt_BR), should one come, then the language's.
    return translator.load(prefix + locale.name()) ||
           translator.load(prefix + QLocale::languageToCode(locale.language()));
}

}  // namespace

QString installTranslation(const QStringList& uiLanguages)
{
    static QTranslator translator;
    QCoreApplication::removeTranslator(&translator);
    for (const QString& tag : uiLanguages) {
        const QLocale locale(tag);
        // English is what the texts are written in: a desktop that prefers it gets it, even
        // when it lists a translated language after it.
        if (locale.language() == QLocale::English)
            return {};
        if (locale.language() != QLocale::C && loadTranslation(translator, locale)) {
            QCoreApplication::installTranslator(&translator);
            return QLocale::languageToCode(locale.language());
        }
    }
    return {};
}

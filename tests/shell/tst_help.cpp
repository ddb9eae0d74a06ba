#include "test_case.h"
#include "test_platform.h"

#include "shell/help_form.h"
#include "shell/help_pages.h"
#include "shell/readme_viewer.h"
#include "shell/translation.h"
#include "toolkit/controls.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QtTest>

namespace {

// Opens the viewer as a screen does and lets `whileOpen` act in it before "Close".
void openHelp(TestApp& t, const std::function<void(HelpForm&)>& whileOpen)
{
    HelpForm& help = t.app.form<HelpForm>();
    t.modal.then([&] {
        whileOpen(help);
        help.ComClose->click();
    });
    help.Timer1.start();
    help.showModal();
}

// The page's text reads whole: at the pages' 12 points, inside the page above `below`, every
// line laid out, and what does not fit reached by scrolling a line at a time in an area a
// whole number of lines high, so that no line shows cut in half at the area's edge.
void checkReadsWhole(HelpForm& help, QWidget* below)
{
    const QRect area = help.pageArea->geometry();
    QVERIFY(area.left() >= 0 && area.right() < help.Picture1->width());
    QVERIFY(area.bottom() < below->geometry().top());
    QCOMPARE(help.pageText->font().pointSizeF(), 12.0);
    QVERIFY(help.pageText->width() <= help.pageArea->viewport()->width());
    QVERIFY(help.pageText->heightForWidth(help.pageText->width()) <= help.pageText->height());
    const int hidden = help.pageText->height() - help.pageArea->viewport()->height();
    const QScrollBar* bar = help.pageArea->verticalScrollBar();
    QCOMPARE(bar->maximum(), std::max(hidden, 0));
    QCOMPARE(bar->value(), 0);
    // the height of a line as the label lays it out
    QLabel probe;
    probe.setFont(help.pageText->font());
    probe.setWordWrap(true);
    probe.setText(QStringLiteral("A"));
    const int oneLine = probe.heightForWidth(help.pageText->width());
    probe.setText(QStringLiteral("A\nA"));
    const int line = probe.heightForWidth(help.pageText->width()) - oneLine;
    if (bar->maximum() > 0) {
        QCOMPARE(help.pageArea->viewport()->height() % line, 0);
        QCOMPARE(bar->maximum() % line, 0);
        QCOMPARE(bar->singleStep(), line);
    }
}

// The page reads whole with no scrolling at all, each of its lines on a line of its own as
// written: none wraps, so the text is exactly as many lines high as it has lines.
void checkShowsEveryLineWhole(HelpForm& help, QWidget* below)
{
    checkReadsWhole(help, below);
    QCOMPARE(help.pageArea->verticalScrollBar()->maximum(), 0);
    QLabel oneLine;
    oneLine.setFont(help.pageText->font());
    oneLine.setText(QStringLiteral("A"));
    QCOMPARE(help.pageText->heightForWidth(help.pageText->width()),
             (help.pageText->text().count(QLatin1Char('\n')) + 1) * oneLine.sizeHint().height());
}

}  // namespace

class HelpTest : public TestCase {
    Q_OBJECT
private slots:
    void opensOnThePageOfTheCurrentGame_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<bool>("backEnabled");
        QTest::newRow("menu") << 0 << false;
        QTest::newRow("Fastfinger") << 1 << true;
        QTest::newRow("Jigsaw") << 7 << true;
    }
    void opensOnThePageOfTheCurrentGame()
    {
        QFETCH(int, game);
        QFETCH(bool, backEnabled);
        TestApp t;
        t.state().currentGame = game;
        openHelp(t, [&](HelpForm& help) {
            QCOMPARE(help.helpPage, game);
            QCOMPARE(help.ComBack->isEnabled(), backEnabled);
            QVERIFY(help.ComNext->isEnabled());
            QVERIFY(help.pageText->text().startsWith(helpPageText(game).first()));
        });
    }

    void enterOnTheFocusedNextTurnsThePage()
    {
        TestApp t;
        openHelp(t, [](HelpForm& help) {
            QCOMPARE(help.focusWidget(), help.ComNext);
            QTest::keyClick(help.windowHandle(), Qt::Key_Return);
            QCOMPARE(help.helpPage, 1);
            QVERIFY(help.pageText->text().startsWith(helpPageText(1).first()));
        });
    }

    void nextFromJigsawLeadsToTheSecondPageOnCreatingFiles()
    {
        TestApp t;
        t.state().currentGame = 7;
        openHelp(t, [](HelpForm& help) {
            for (int i = 0; i < 3; ++i)
                help.ComNext->click();
            QCOMPARE(help.helpPage, 10);
            QVERIFY(help.pageText->text().contains(QStringLiteral("pets0.jpg")));
        });
    }

    void aboutPageShowsTheLinkAndCreditsAndBackHidesIt()
    {
        TestApp t;
        writeFile(t.path(QStringLiteral("CREDITS.md")),
                  "# Credits\n\n- Pictures: [Fluent Emoji](https://x) by Microsoft, MIT licence\n"
                  "- **Sounds: SoX, GPL** (the rest of the line is for the file)\n"
                  "Details that are not a bullet.\n");
        t.state().currentGame = 0;
        openHelp(t, [&](HelpForm& help) {
            help.showPage(11);
            help.ComNext->click();
            QCOMPARE(help.helpPage, 12);
            QVERIFY(!help.ComNext->isEnabled());
            QVERIFY(help.HyperLabel->isVisible());
            QVERIFY(help.pageText->text().contains(QStringLiteral("Pictures: Fluent Emoji by Microsoft, MIT licence")));
            QVERIFY(!help.pageText->text().contains(QStringLiteral("not a bullet")));
            QVERIFY(help.pageText->text().endsWith(QStringLiteral("\nSounds: SoX, GPL")));

            help.ComBack->click();
            QCOMPARE(help.helpPage, 11);
            QVERIFY(!help.HyperLabel->isVisible());
            QVERIFY(help.ComNext->isEnabled());
        });
    }

    void linkOpensTheReadmeOneTickLater()
    {
        TestApp t;
        openHelp(t, [&](HelpForm& help) {
            help.showPage(12);
            QTest::mouseClick(help.HyperLabel, Qt::LeftButton);
            QCOMPARE(textColour(help.HyperLabel), QColor(0x808000));
            QVERIFY(t.urls.opened.isEmpty());
            t.clock.advance(20);
            QCOMPARE(t.urls.opened, QList<QUrl>{QUrl::fromLocalFile(t.path(QStringLiteral("README.md")))});
            // the desktop opened it: the program's own viewer stays shut
            QVERIFY(t.modal.opened.count(QStringLiteral("Read me")) == 0);
        });
    }

    // The program's own credits: every one of them on the page, and the page whole above the
    // link, in letters still readable.
    void aboutPageShowsEveryCreditOfTheProgram()
    {
        TestApp t;
        QFile source(QStringLiteral(RZ_CREDITS_FILE));
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QByteArray credits = source.readAll();
        writeFile(t.path(QStringLiteral("CREDITS.md")), credits);
        const QStringList expected = creditLines(QString::fromUtf8(credits));
        QVERIFY(expected.size() >= 6);
        openHelp(t, [&](HelpForm& help) {
            help.showPage(HelpForm::aboutPage);
            const QString text = help.pageText->text();
            for (const QString& credit : expected)
                QVERIFY2(text.contains(credit), qPrintable(credit));
            // the sections after the list stay off the page, and the short credits all show
            // at once, each on its own line
            QVERIFY(!text.contains(QStringLiteral("The program")));
            checkShowsEveryLineWhole(help, help.HyperLabel);
        });
    }

    // Without a mouse: Tab reaches the link and Enter follows it.
    void linkIsFollowedFromTheKeyboard()
    {
        TestApp t;
        openHelp(t, [&](HelpForm& help) {
            help.showPage(HelpForm::aboutPage);
            QApplication::setActiveWindow(&help);
            for (int presses = 0; presses < 10 && !help.HyperLabel->hasFocus(); ++presses)
                QTest::keyClick(help.windowHandle(), Qt::Key_Tab);
            QVERIFY(help.HyperLabel->hasFocus());
            QTest::keyClick(help.windowHandle(), Qt::Key_Return);
            t.clock.advance(20);
            QCOMPARE(t.urls.opened.size(), 1);
            QVERIFY(help.isVisible());
        });
    }

    void aboutPageFitsLongCreditsAboveTheLink()
    {
        TestApp t;
        QByteArray credits = "# Credits\n\n";
        for (int i = 0; i < 8; ++i)
            credits +=
                "- A credit line long enough to run well past the right edge of the page, with its licence "
                "and its source named in full, number " +
                QByteArray::number(i) + "\n";
        writeFile(t.path(QStringLiteral("CREDITS.md")), credits);
        openHelp(t, [&](HelpForm& help) {
            help.showPage(HelpForm::aboutPage);
            QVERIFY(help.pageText->text().contains(QStringLiteral("number 7")));
            checkReadsWhole(help, help.HyperLabel);
            // too long for the page: the rest is a scroll away, and the keyboard scrolls too
            QVERIFY(help.pageArea->verticalScrollBar()->maximum() > 0);
            QVERIFY(help.pageArea->focusPolicy() & Qt::TabFocus);

            // an ordinary page keeps its size and the room down to the buttons, with no scrolling
            help.showPage(3);
            QCOMPARE(help.pageText->font().pointSizeF(), 12.0);
            checkReadsWhole(help, help.ComBack);
            QCOMPARE(help.pageArea->verticalScrollBar()->maximum(), 0);
            QCOMPARE(help.pageArea->focusPolicy(), Qt::NoFocus);
        });
    }

    // Every page in every language the program speaks, at the pages' size: whole above the
    // buttons (the About page above its link, with the program's own credits), no scrolling,
    // and each line as written, none wrapped; the link and the buttons show their whole text.
    void everyPageFitsItsBoxInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("page");
        // English, then every language the program has (translations/CMakeLists.txt)
        const QStringList languages = QStringLiteral("en," RZ_LANGUAGES).split(QLatin1Char(','));
        for (const QString& language : languages)
            for (int page = 0; page < HelpForm::pageCount; ++page)
                QTest::addRow("%s page %d", qPrintable(language), page) << language << page;
    }
    void everyPageFitsItsBoxInEveryLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, page);
        QCOMPARE(installTranslation({language}), language == QStringLiteral("en") ? QString() : language);
        const auto english = qScopeGuard([] { installTranslation({}); });
        TestApp t;
        QFile credits(QStringLiteral(RZ_CREDITS_FILE));
        QVERIFY(credits.open(QIODevice::ReadOnly));
        writeFile(t.path(QStringLiteral("CREDITS.md")), credits.readAll());
        openHelp(t, [&](HelpForm& help) {
            help.showPage(page);
            QVERIFY(!help.pageText->text().isEmpty());
            QWidget* below = page == HelpForm::aboutPage ? static_cast<QWidget*>(help.HyperLabel) : help.ComBack;
            checkShowsEveryLineWhole(help, below);
            for (QWidget* control :
                 std::initializer_list<QWidget*>{help.HyperLabel, help.ComBack, help.ComNext, help.ComClose}) {
                const QString caption =
                    control == help.HyperLabel ? help.HyperLabel->text() : static_cast<QPushButton*>(control)->text();
                QVERIFY2(control->fontMetrics().horizontalAdvance(caption) < control->width(), qPrintable(caption));
            }
        });
    }

    void linkWithNothingToOpenItShowsTheReadmeInTheProgram_data()
    {
        QTest::addColumn<bool>("readmeThere");
        QTest::newRow("README present") << true;
        QTest::newRow("README missing") << false;
    }
    void linkWithNothingToOpenItShowsTheReadmeInTheProgram()
    {
        QFETCH(bool, readmeThere);
        TestApp t;
        if (readmeThere)
            writeFile(t.path(QStringLiteral("README.md")), "# Rerozivevo\n\nSeven games to *learn* words.\n");
        t.urls.canOpen = false;
        QString shown;
        bool readOnly = false;
        openHelp(t, [&](HelpForm& help) {
            help.showPage(HelpForm::aboutPage);
            ReadmeViewer& viewer = t.app.form<ReadmeViewer>();
            t.modal.then([&] {
                shown = viewer.text->toPlainText();
                readOnly = viewer.text->isReadOnly();
                viewer.ComClose->click();
            });
            QTest::mouseClick(help.HyperLabel, Qt::LeftButton);
            t.clock.advance(20);
            QCOMPARE(t.urls.opened.size(), 1);
            QVERIFY(!viewer.isVisible());
            QVERIFY(help.isVisible());
        });
        QVERIFY(readOnly);
        if (readmeThere) {
            QVERIFY(shown.contains(QStringLiteral("Seven games to learn words.")));
            QVERIFY(!shown.contains(QLatin1Char('*')));
        } else {
            QCOMPARE(shown, QStringLiteral("The file README.md could not be read."));
        }
    }

    // The desktop's opener may answer after the help has been closed: its failure still
    // brings up the program's own viewer, and only once however often it is asked.
    void aFailureThatComesLaterStillShowsTheReadme()
    {
        TestApp t;
        writeFile(t.path(QStringLiteral("README.md")), "# Rerozivevo\n");
        t.urls.answersLater = true;
        openHelp(t, [&](HelpForm& help) {
            help.showPage(HelpForm::aboutPage);
            QTest::mouseClick(help.HyperLabel, Qt::LeftButton);
            t.clock.advance(20);
        });
        QVERIFY(t.urls.pendingFailure);
        QVERIFY(!t.modal.opened.contains(QStringLiteral("Read me")));
        ReadmeViewer& viewer = t.app.form<ReadmeViewer>();
        t.modal.then([&] {
            t.urls.pendingFailure();  // asked again while it is up
            viewer.ComClose->click();
        });
        t.urls.pendingFailure();
        QCOMPARE(t.modal.opened, (QStringList{"Note", "Read me"}));
        QVERIFY(!viewer.isVisible());
    }

    // The screenshots the README shows lie beside it; the viewer finds them there.
    void readmeViewerShowsThePicturesBesideTheFile()
    {
        TestApp t;
        writeFile(t.path(QStringLiteral("README.md")), "# Rerozivevo\n\n![The menu](docs/screenshots/menu.png)\n");
        QImage shot(40, 30, QImage::Format_RGB32);
        shot.fill(Qt::green);
        QDir().mkpath(t.path(QStringLiteral("docs/screenshots")));
        QVERIFY(shot.save(t.path(QStringLiteral("docs/screenshots/menu.png"))));
        // another folder as the working one, as when the program is started from a menu
        QTemporaryDir elsewhere;
        const QString before = QDir::currentPath();
        QDir::setCurrent(elsewhere.path());
        ReadmeViewer& viewer = t.app.form<ReadmeViewer>();
        QImage shown;
        t.modal.then([&] {
            const QVariant resource = viewer.text->document()->resource(
                QTextDocument::ImageResource, QUrl(QStringLiteral("docs/screenshots/menu.png")));
            shown = resource.canConvert<QImage>() && resource.typeId() != QMetaType::QByteArray
                        ? resource.value<QImage>()
                        : QImage::fromData(resource.toByteArray());
            viewer.ComClose->click();
        });
        viewer.open(t.path(QStringLiteral("README.md")));
        QDir::setCurrent(before);
        QCOMPARE(shown.size(), QSize(40, 30));
        QCOMPARE(shown.pixelColor(5, 5), QColor(Qt::green));
    }

    // Screenshots wider than the viewer, alone and two to a table row as the README has them,
    // are drawn at the width of their place: no sideways scrolling, and a small picture keeps
    // its own size.
    void readmeViewerFitsWidePicturesToItsWidth()
    {
        TestApp t;
        writeFile(t.path(QStringLiteral("README.md")),
                  "# Rerozivevo\n\n![The menu](wide.png)\n\n| | |\n| --- | --- |\n"
                  "| ![One](shot.png) One | ![Two](shot.png) Two |\n\n![Icon](small.png)\n");
        for (const auto& [name, size] :
             {std::pair{"wide.png", QSize(2000, 500)}, std::pair{"shot.png", QSize(900, 600)},
              std::pair{"small.png", QSize(40, 30)}}) {
            QImage picture(size, QImage::Format_RGB32);
            picture.fill(Qt::green);
            QVERIFY(picture.save(t.path(QString::fromLatin1(name))));
        }
        ReadmeViewer& viewer = t.app.form<ReadmeViewer>();
        QList<QSizeF> shown;
        t.modal.then([&] {
            QTextBrowser* text = viewer.text;
            QCOMPARE(text->horizontalScrollBar()->maximum(), 0);
            QVERIFY(text->document()->size().width() <= text->viewport()->width());
            for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next())
                for (auto it = block.begin(); !it.atEnd(); ++it)
                    if (const QTextImageFormat f = it.fragment().charFormat().toImageFormat(); f.isValid())
                        shown << QSizeF(f.width(), f.height());
            viewer.ComClose->click();
        });
        viewer.open(t.path(QStringLiteral("README.md")));
        QCOMPARE(shown.size(), 4);
        // the wide one takes the page's width with its proportions; the two in the table
        // half of it each; the small one is as it is (no width set)
        QVERIFY(shown[0].width() > viewer.text->viewport()->width() * 0.8);
        QVERIFY(qAbs(shown[0].height() * 4 - shown[0].width()) <= 4);
        for (int i : {1, 2}) {
            QVERIFY(shown[i].width() < viewer.text->viewport()->width() / 2.0);
            QVERIFY(shown[i].width() > viewer.text->viewport()->width() / 3.0);
        }
        QCOMPARE(shown[3].width(), 0.0);
    }

    void soundEffectsMenuShowsItsPageAndTheItemToggles()
    {
        TestApp t;
        openHelp(t, [&](HelpForm& help) {
            emit help.soundEffectsMenu->aboutToShow();
            QCOMPARE(help.helpPage, 8);
            QVERIFY(help.soundEffectsItem->isChecked());
            help.soundEffectsItem->trigger();
            QVERIFY(!t.state().soundEffects);
            QVERIFY(!help.soundEffectsItem->isChecked());
            help.soundEffectsItem->trigger();
            QVERIFY(t.state().soundEffects);
            QVERIFY(help.soundEffectsItem->isChecked());
        });
    }

    // Without a mouse: Alt+S opens the sound effects menu, which shows its page, and Enter
    // on its item switches the effects off.
    void soundEffectsMenuFromTheKeyboard()
    {
        TestApp t;
        openHelp(t, [&](HelpForm& help) {
            QApplication::setActiveWindow(&help);
            QTest::keyClick(help.windowHandle(), Qt::Key_S, Qt::AltModifier);
            QCOMPARE(help.helpPage, 8);
            QVERIFY(help.soundEffectsMenu->isVisible());
            QCOMPARE(help.soundEffectsMenu->activeAction(), help.soundEffectsItem);
            QTest::keyClick(help.soundEffectsMenu, Qt::Key_Return);
            QVERIFY(!t.state().soundEffects);
            QVERIFY(!help.soundEffectsMenu->isVisible());
        });
    }

    void menuItemsLeadToTheirPages()
    {
        TestApp t;
        openHelp(t, [&](HelpForm& help) {
            QMap<QString, int> pageOf;
            for (QAction* a : help.helpTopicsMenu->actions()) {
                if (a->isSeparator())
                    continue;
                a->trigger();
                pageOf[a->text()] = help.helpPage;
            }
            QCOMPARE(pageOf.value("General"), 0);
            QCOMPARE(pageOf.value("Guess What!"), 4);
            QCOMPARE(pageOf.value("Millionaire"), 5);
            QCOMPARE(pageOf.value("Creating files"), 9);
            QCOMPARE(pageOf.value("About Rerozivevo"), 12);
            QCOMPARE(pageOf.size(), 10);
        });
    }

    void creatingFilesPagesDescribeFilesBesideTheWordFile()
    {
        const QString text = (helpPageText(9) + helpPageText(10) + helpPageText(11)).join(' ');
        QVERIFY(!text.contains(QStringLiteral("CD-ROM")));
        QVERIFY(!text.contains(QStringLiteral("sub-folder")));
        QVERIFY(text.contains(QStringLiteral("same folder")));
        QVERIFY(text.contains(QStringLiteral("pets0.jpg")));
        QVERIFY(text.contains(QStringLiteral("101")));
        QVERIFY(text.contains(QStringLiteral("\"Altri\"")));
    }
};

QTEST_MAIN(HelpTest)
#include "tst_help.moc"

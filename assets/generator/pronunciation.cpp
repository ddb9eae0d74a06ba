/*
 * Turns a project lexicon into festival Scheme, runs festival in batch mode to learn the phones it
 * chooses for each text, and compares those phones with a stress table whose words carry their
 * stressed vowel in capitals. lexiconScheme checks each lexicon line against the voice's phone
 * set. voiceSetup wraps it, and listPhones puts that setup at the top of its generated script.
 * listPhones then reads back one line per text, with words split by "/" and phones by spaces.
 * stressMismatch and markedAsSpoken both reduce a word to its stressed vowel plus the number of
 * vowel sounds after it, and match that pair against the written word to check a marking or to
 * draft one.
 */
#include "pronunciation.h"

#include "audio.h"
#include "wordfile.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

namespace rz::assets {

namespace {

// Built once on first call and shared. lexiconScheme refuses any lexicon phone outside this set,
// so a phone the voice lacks is reported with its line before any Scheme is written.
const QSet<QString>& phoneSet()
{
    // The Italian voice's phones; a vowel with "1" is stressed.
    static const QSet<QString> phones = {
        "a", "e", "E", "i", "o", "O", "u", "a1", "e1", "E1", "i1", "o1", "O1", "u1", "j", "w",  "p",  "t", "k", "b",
        "d", "g", "f", "s", "S", "v", "z", "Z",  "ts", "tS", "dz", "dZ", "m",  "n",  "J", "ng", "nf", "l", "L", "r"};
    return phones;
}

QString schemeString(const QString& text)
{
    QString out = text;
    // Backslashes are doubled before quotes are escaped, so the backslashes added for quotes are
    // not doubled again: a"b\c becomes "a\"b\\c".
    out.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    return u'"' + out + u'"';
}

// The plain vowel a letter writes ("à" is "a"), or a null character for a consonant.
QChar vowelOf(QChar letter)
{
    // Canonical decomposition splits "à" into "a" plus a combining accent, so base[0] is the plain
    // letter; lowering first makes "À" give "a" as well.
    const QString base = QString(letter.toLower()).normalized(QString::NormalizationForm_D);
    const QChar c = base.isEmpty() ? QChar() : base[0];
    // Only the five Latin vowels count; "y", "j" and every consonant give a null QChar.
    return QStringLiteral("aeiou").contains(c) ? c : QChar();
}

// The vowel a phone says, with e/E and o/O as one, or a null character for a consonant.
QChar vowelOfPhone(const QString& phone)
{
    QString p = phone;
    // Stressed phones such as "E1" lose their "1". Multi-letter phones such as "ts" or "ng" then
    // fail the size test and count as consonants.
    if (p.endsWith(u'1'))
        p.chop(1);
    if (p.size() != 1)
        return {};
    // "E" and "O" lower to "e" and "o", which merges open and closed vowels; the glides "j" and
    // "w" fall outside "aeiou" and count as consonants.
    return vowelOf(p[0]);
}

// Vowel sounds written after position pos: an i or u before another vowel glides (piano,
// uovo) or only softens (camicia, figlio), so it is no syllable of its own.
int soundsAfter(const QString& word, qsizetype pos)
{
    int n = 0;
    // Example for "camicia" with pos at the "a" (1): the i at 3 counts because "c" follows it, the
    // i at 5 is skipped because "a" follows it, and the final "a" counts, giving 2.
    for (qsizetype i = pos + 1; i < word.size(); ++i) {
        const QChar v = vowelOf(word[i]);
        if (v.isNull())
            continue;
        if ((v == u'i' || v == u'u') && i + 1 < word.size() && !vowelOf(word[i + 1]).isNull())
            continue;
        ++n;
    }
    return n;
}

// The voice's stressed vowel of a word and the vowel sounds after it; false when unstressed.
bool voiceStress(const SpokenWord& word, QChar& vowel, int& after)
{
    // If several vowel phones end in "1", the last one wins. Glide phones count as consonants
    // here, as gliding letters do in soundsAfter, so the two counts can be compared: "k a1 m i tS
    // a" gives vowel a with 2 after, matching "cAmicia".
    qsizetype stressed = -1;
    for (qsizetype i = 0; i < word.phones.size(); ++i)
        if (word.phones[i].endsWith(u'1') && !vowelOfPhone(word.phones[i]).isNull())
            stressed = i;
    if (stressed < 0)
        return false;
    vowel = vowelOfPhone(word.phones[stressed]);
    after = 0;
    for (qsizetype i = stressed + 1; i < word.phones.size(); ++i)
        if (!vowelOfPhone(word.phones[i]).isNull())
            ++after;
    return true;
}

QStringList spokenWords(const QString& spoken)
{
    // Splits on runs of whitespace and hyphens, so "arco-baleno" counts as two words, as
    // markedAsSpoken also splits hyphenated words.
    static const QRegularExpression apart(QStringLiteral("[\\s-]+"));
    return spoken.split(apart, Qt::SkipEmptyParts);
}

// The position of a word's last capital vowel, or -1.
qsizetype markedVowel(const QString& word)
{
    // Scans from the end, so the last capital vowel wins: "jIns" gives 1, and a word written all
    // in capitals marks its final vowel. Capital consonants are ignored.
    for (qsizetype i = word.size() - 1; i >= 0; --i)
        if (word[i].isUpper() && !vowelOf(word[i]).isNull())
            return i;
    return -1;
}

}  // namespace

// Example: the line "casa k a1 | s a" gives (lex.add.entry '("casa" nil (((k a1) 1) ((s a) 0)))).
// The first error stops the whole file, and scheme is left unchanged.
bool lexiconScheme(const QString& fileName, const QString& text, QString& scheme, QString& error)
{
    QString entries;
    int lineNumber = 0;
    for (const QString& rawLine : text.split(u'\n')) {
        ++lineNumber;
        // Anything after "#" is a comment, so a "#" cannot appear inside a lexicon line.
        const QString line = rawLine.section(u'#', 0, 0).trimmed();
        if (line.isEmpty())
            continue;
        // The first whitespace-delimited field is the word. Because the line is trimmed, the word
        // starts at 0, so mid(word.size()) leaves just the syllables.
        const QString word = line.section(QRegularExpression(QStringLiteral("\\s+")), 0, 0);
        const QStringList syllables = line.mid(word.size()).split(u'|');
        QString entry;
        int stressedSyllables = 0;
        for (const QString& syllable : syllables) {
            // A line with only a word gives one empty syllable, and that is reported as a syllable
            // without a vowel.
            const QStringList phones = syllable.split(u' ', Qt::SkipEmptyParts);
            bool vowel = false, stressed = false;
            for (const QString& phone : phones) {
                if (!phoneSet().contains(phone)) {
                    error = QStringLiteral("%1:%2: \"%3\" is not a phone of the voice")
                                .arg(fileName)
                                .arg(lineNumber)
                                .arg(phone);
                    return false;
                }
                // Stressed vowels also count as the syllable's vowel, so "k a1" passes, while a
                // syllable of consonants only, such as "n", fails.
                vowel = vowel || !vowelOfPhone(phone).isNull();
                stressed = stressed || phone.endsWith(u'1');
            }
            if (!vowel) {
                error = QStringLiteral("%1:%2: a syllable without a vowel").arg(fileName).arg(lineNumber);
                return false;
            }
            // The bool adds 0 or 1, so this counts stressed syllables, not stressed phones.
            stressedSyllables += stressed;
            entry += QStringLiteral("((%1) %2) ").arg(phones.join(u' ')).arg(stressed ? 1 : 0);
        }
        // Both zero and two or more stressed syllables are refused.
        if (stressedSyllables != 1) {
            error = QStringLiteral("%1:%2: \"%3\" needs one stressed vowel").arg(fileName).arg(lineNumber).arg(word);
            return false;
        }
        entries += QStringLiteral("(lex.add.entry '(%1 nil (%2)))\n").arg(schemeString(word), entry.trimmed());
    }
    // The voice looks words up in its own lexicon and, for elided words (l'ago), in the main
    // Italian one: the entries go into both.
    scheme = QStringLiteral("(set! rz_voice_lexicon (lex.select \"italian\"))\n") + entries +
             QStringLiteral("(lex.select rz_voice_lexicon)\n") + entries;
    return true;
}

bool voiceSetup(const Tools& tools, QString& scheme, QString& error)
{
    // tools.voice is written as a call with no arguments, so it must name a Scheme procedure.
    scheme = QStringLiteral("(%1)\n").arg(tools.voice);
    // With no lexicon file the setup is only the voice call, and it succeeds.
    if (tools.lexicon.isEmpty())
        return true;
    QFile file(tools.lexicon);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1: cannot read").arg(tools.lexicon);
        return false;
    }
    QString entries;
    // The file is decoded as UTF-8. lexiconScheme's message already names the file and line, so it
    // is passed on unchanged.
    if (!lexiconScheme(tools.lexicon, QString::fromUtf8(file.readAll()), entries, error))
        return false;
    scheme += entries;
    return true;
}

bool listPhones(const Tools& tools, const QStringList& texts, QList<QList<SpokenWord>>& spoken, QString& error)
{
    // The directory and both files in it are removed when temp goes out of scope, on every return
    // path.
    QTemporaryDir temp;
    if (!temp.isValid()) {
        error = QStringLiteral("no temporary folder");
        return false;
    }
    const QString listPath = temp.filePath(QStringLiteral("phones.txt"));
    QString script;
    // The voice and lexicon setup comes first, so rz_phones synthesizes with the project's entries
    // in place.
    if (!voiceSetup(tools, script, error))
        return false;
    // One line a text: its words apart by "/", each word's phones apart by spaces.
    script += QStringLiteral(
                  "(set! rz_out (fopen %1 \"w\"))\n"
                  "(define (rz_phones text)\n"
                  "  (let ((utt (utt.synth (eval (list 'Utterance 'Text text)))))\n"
                  "    (mapcar (lambda (w)\n"
                  "       (format rz_out \"/\")\n"
                  "       (mapcar (lambda (syl)\n"
                  "          (mapcar (lambda (s) (format rz_out \" %s\" (item.name s))) (item.daughters syl)))\n"
                  "         (item.daughters (item.relation w 'SylStructure))))\n"
                  "      (utt.relation.items utt 'Word))\n"
                  "    (format rz_out \"\\n\")))\n")
                  .arg(schemeString(listPath));
    // One call per text, in order, so output line i belongs to texts[i].
    for (const QString& text : texts)
        script += QStringLiteral("(rz_phones %1)\n").arg(schemeString(text));
    script += QStringLiteral("(fclose rz_out)\n");
    const QString scriptPath = temp.filePath(QStringLiteral("phones.scm"));
    QFile scriptFile(scriptPath);
    if (!scriptFile.open(QIODevice::WriteOnly) || scriptFile.write(encodeLatin1Lossy(script)) < 0) {
        error = QStringLiteral("cannot write %1").arg(scriptPath);
        return false;
    }
    scriptFile.close();
    if (!runTool(tools.festival, {QStringLiteral("-b"), scriptPath}, error))
        return false;
    QFile list(listPath);
    if (!list.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("festival listed no phones");
        return false;
    }
    // The closing newline leaves an empty last element, so three texts give four pieces. Only
    // fewer lines than texts is an error.
    const QStringList lines = QString::fromLatin1(list.readAll()).split(u'\n');
    if (lines.size() < texts.size()) {
        error = QStringLiteral("festival listed the phones of %1 texts, not %2").arg(lines.size()).arg(texts.size());
        return false;
    }
    spoken.clear();
    for (qsizetype i = 0; i < texts.size(); ++i) {
        QList<SpokenWord> words;
        // Each word is written as "/" followed by its phones, so the first piece before the first
        // "/" is empty and skipped. A word with no phones is dropped, and spoken[i] can then hold
        // fewer words than the text, which stressMismatch reports as a word count.
        for (const QString& word : lines[i].split(u'/', Qt::SkipEmptyParts)) {
            const QStringList phones = word.split(u' ', Qt::SkipEmptyParts);
            if (!phones.isEmpty())
                words.append({phones});
        }
        spoken.append(words);
    }
    return true;
}

bool parseStressTable(const QString& fileName, const QString& text, QList<StressEntry>& entries, QString& error)
{
    int lineNumber = 0;
    for (const QString& rawLine : text.split(u'\n')) {
        ++lineNumber;
        const QString line = rawLine.section(u'#', 0, 0).trimmed();
        if (line.isEmpty())
            continue;
        StressEntry entry;
        // "i jeans = i jIns" gives item "i jeans" and spoken "i jIns". Without "=", both fields
        // take the whole line, as in "il cAmice".
        if (line.contains(u'=')) {
            entry.item = line.section(u'=', 0, 0).trimmed();
            entry.spoken = line.section(u'=', 1).trimmed();
        } else {
            entry.item = entry.spoken = line;
        }
        bool marked = false;
        // One marked word is enough for the entry; unmarked words such as articles are allowed.
        for (const QString& word : spokenWords(entry.spoken))
            marked = marked || markedVowel(word) >= 0;
        // An empty item such as "= cAsa" gets the same message. Parsing stops at the first bad
        // line, and entries keeps what was appended before it.
        if (entry.item.isEmpty() || !marked) {
            error = QStringLiteral("%1:%2: no stressed vowel in capitals").arg(fileName).arg(lineNumber);
            return false;
        }
        entries.append(entry);
    }
    return true;
}

QString stressMismatch(const QString& spoken, const QList<SpokenWord>& words)
{
    const QStringList written = spokenWords(spoken);
    // Built only when a message is returned: the voice's words joined with " / ", each word's
    // phones with spaces.
    auto said = [&] {
        QStringList out;
        for (const SpokenWord& w : words)
            out << w.phones.join(u' ');
        return out.join(QStringLiteral(" / "));
    };
    // Words are paired by index below, so the counts must agree first.
    if (written.size() != words.size())
        return QStringLiteral("\"%1\": %2 words, the voice says %3: %4")
            .arg(spoken)
            .arg(written.size())
            .arg(words.size())
            .arg(said());
    for (qsizetype i = 0; i < written.size(); ++i) {
        const qsizetype pos = markedVowel(written[i]);
        // Unmarked words are not checked.
        if (pos < 0)
            continue;
        QChar vowel;
        int after = 0;
        // Fails when the voice stresses nothing, stresses another vowel (e/E and o/O count as
        // one), or puts a different number of vowel sounds after it. "cAmice" against "k a1 m i tS
        // e" agrees: vowel a, with 2 sounds after in both.
        if (!voiceStress(words[i], vowel, after) || vowel != vowelOf(written[i][pos]) ||
            after != soundsAfter(written[i], pos))
            return QStringLiteral("\"%1\": the voice says %2").arg(spoken, said());
    }
    return {};
}

QString markedAsSpoken(const QString& text, const QList<SpokenWord>& words)
{
    // Each space-separated word is split on "-", and every part consumes the next SpokenWord
    // through w, in order.
    const QStringList written = text.split(u' ', Qt::SkipEmptyParts);
    QStringList out;
    qsizetype w = 0;
    for (QString word : written) {
        // A hyphenated word is as many words to the voice.
        QStringList parts = word.split(u'-');
        for (QString& part : parts) {
            // More parts than voice words: the text is returned unmarked with a trailing "   ?".
            if (w >= words.size())
                return text + QStringLiteral("   ?");
            QChar vowel;
            int after = 0;
            int vowels = 0;
            for (const QString& p : words[w].phones)
                vowels += !vowelOfPhone(p).isNull();
            // A word with one vowel phone, such as "il", is left unmarked, unless the voice gave a
            // single word in all.
            if ((vowels > 1 || words.size() == 1) && voiceStress(words[w], vowel, after)) {
                // Where two letters fit (coniglio), the one that is a syllable of its own.
                qsizetype found = -1, glide = -1;
                // "coniglio" against "k o n i1 L o" (i with 1 after): the i at 3 fits and a
                // consonant follows it, so found is 3; the i at 6 also fits but "o" follows it, so
                // glide is 6. Found wins, giving "conIglio". Within each kind, a later match
                // overwrites an earlier one.
                for (qsizetype i = 0; i < part.size(); ++i)
                    if (vowelOf(part[i]) == vowel && soundsAfter(part, i) == after)
                        (i + 1 < part.size() && !vowelOf(part[i + 1]).isNull() ? glide : found) = i;
                if (found < 0)
                    found = glide;
                if (found >= 0)
                    part[found] = part[found].toUpper();
                else
                    part += u'?';
            }
            ++w;
        }
        out << parts.join(u'-');
    }
    // Voice words left over after the last part also add the trailing "   ?".
    return out.join(u' ') + (w == words.size() ? QString() : QStringLiteral("   ?"));
}

}  // namespace rz::assets

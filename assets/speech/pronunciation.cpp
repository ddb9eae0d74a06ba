/*
 * Builds the festival Scheme that sets up the Italian voice, runs texts through it, and reads back
 * and checks what it said. voiceSetup joins the voice call, prosodyScheme's synthesis and dump
 * procedures and, when a lexicon is configured, lexiconScheme's entries. listPhones adds one
 * rz_dump per text, runs festival in batch mode and parses the dump with readSpoken into
 * SpokenText. The checks compare that result with written expectations: accentProblem and
 * mainVowelLongest on timing and pitch, stressMismatch and vowelMismatch against tables read by
 * parseStressTable and parseVowelTable. markedAsSpoken writes a text with the voice's stressed
 * vowel in capitals.
 */
#include "pronunciation.h"

#include "speech.h"

#include <algorithm>

#include <QFile>
#include <QPair>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

namespace rz::assets {

namespace {

// Membership is exact and case-sensitive, so "E" and "e" are different phones; lexiconScheme
// rejects any phone not listed here.
const QSet<QString>& phoneSet()
{
    // The Italian voice's phones; a vowel with "1" is stressed.
    static const QSet<QString> phones = {
        "a", "e", "E", "i", "o", "O", "u", "a1", "e1", "E1", "i1", "o1", "O1", "u1", "j", "w",  "p",  "t", "k", "b",
        "d", "g", "f", "s", "S", "v", "z", "Z",  "ts", "tS", "dz", "dZ", "m",  "n",  "J", "ng", "nf", "l", "L", "r"};
    return phones;
}

// Articles, prepositions and conjunctions: said without stress inside a text.
const QStringList& functionWords()
{
    // prosodyScheme quotes these into rz_function_words, where a word is matched after
    // lower-casing.
    static const QStringList words = {"il",   "lo",    "la",    "i",     "gli",   "le",    "un",  "uno",   "una",  "di",
                                      "a",    "da",    "in",    "con",   "su",    "per",   "tra", "fra",   "e",    "o",
                                      "del",  "dello", "della", "dei",   "degli", "delle", "al",  "allo",  "alla", "ai",
                                      "agli", "alle",  "dal",   "dalla", "nel",   "nella", "sul", "sulla", "col"};
    return words;
}

QString schemeString(const QString& text)
{
    QString out = text;
    out.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    return u'"' + out + u'"';
}

// The plain vowel a letter writes ("à" is "a"), or a null character for a consonant.
QChar vowelOf(QChar letter)
{
    // Decomposition splits an accented letter into its base letter and a combining mark, so the
    // first character is the plain letter. Example: "À" gives 'a'. A consonant, or y, gives a null
    // QChar.
    const QString base = QString(letter.toLower()).normalized(QString::NormalizationForm_D);
    const QChar c = base.isEmpty() ? QChar() : base[0];
    return QStringLiteral("aeiou").contains(c) ? c : QChar();
}

// The vowel a phone says, with e/E and o/O as one, or a null character for a consonant.
QChar vowelOfPhone(const QString& phone)
{
    QString p = phone;
    // After the stress mark is dropped, only one-letter phones can be vowels, so "ts" and "dZ" are
    // consonants. "E" and "O" lower-case to e and o, and "j" and "w" are not vowels.
    if (p.endsWith(u'1'))
        p.chop(1);
    if (p.size() != 1)
        return {};
    return vowelOf(p[0]);
}

// Vowel sounds written after position pos: an i or u before another vowel glides (piano,
// uovo) or only softens (camicia, figlio), so it is no syllable of its own.
int soundsAfter(const QString& word, qsizetype pos)
{
    int n = 0;
    for (qsizetype i = pos + 1; i < word.size(); ++i) {
        const QChar v = vowelOf(word[i]);
        if (v.isNull())
            continue;
        // Only the next letter is checked, so a final i or u always counts. Example: "camicia"
        // after position 3 skips the i at 5 (followed by a) and counts the a: 1.
        if ((v == u'i' || v == u'u') && i + 1 < word.size() && !vowelOf(word[i + 1]).isNull())
            continue;
        ++n;
    }
    return n;
}

// The fewest and most vowel sounds written before pos: an i or u next to another vowel may
// glide (piano, figlio) or close a diphthong (causa) rather than make a syllable of its own.
QPair<int, int> soundsBefore(const QString& word, qsizetype pos)
{
    // high counts every vowel letter, while low leaves out an i or u with a vowel on either side.
    // Example: "figlio" before the o at 5 has high 2 and low 1, since the i at 4 touches the o.
    int low = 0, high = 0;
    for (qsizetype i = 0; i < pos; ++i) {
        const QChar v = vowelOf(word[i]);
        if (v.isNull())
            continue;
        ++high;
        const bool nextToVowel =
            (i + 1 < word.size() && !vowelOf(word[i + 1]).isNull()) || (i > 0 && !vowelOf(word[i - 1]).isNull());
        if (!((v == u'i' || v == u'u') && nextToVowel))
            ++low;
    }
    return {low, high};
}

// The voice's vowel sounds before the stressed one.
int voiceBefore(const SpokenWord& word)
{
    // When no vowel phone is stressed, this is the number of all the word's vowel phones.
    int before = 0;
    for (const QString& phone : word.phones) {
        if (phone.endsWith(u'1') && !vowelOfPhone(phone).isNull())
            return before;
        before += !vowelOfPhone(phone).isNull();
    }
    return before;
}

// The voice's stressed vowel of a word and the vowel sounds after it; false when unstressed.
bool voiceStress(const SpokenWord& word, QChar& vowel, int& after)
{
    // If several vowel phones carry the mark, the last one is taken.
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
    // Hyphens split as blanks do, so "a-b" counts as two words, as the voice says it.
    static const QRegularExpression apart(QStringLiteral("[\\s-]+"));
    return spoken.split(apart, Qt::SkipEmptyParts);
}

// The position of a word's last capital vowel, or -1.
qsizetype markedVowel(const QString& word)
{
    // Scans from the end, so the last capital vowel wins; capital consonants are passed over.
    // Example: "polizIa" gives 5.
    for (qsizetype i = word.size() - 1; i >= 0; --i)
        if (word[i].isUpper() && !vowelOf(word[i]).isNull())
            return i;
    return -1;
}

}  // namespace

bool SpokenSegment::isVowel() const
{
    // "a1" and "O" are vowels; "j", "w" and two-letter phones are not.
    return !vowelOfPhone(phone).isNull();
}

qsizetype SpokenText::mainVowel() const
{
    // The last match wins, so in a longer text the main vowel is the one in the last content word.
    // Stressed vowels of function words never count.
    qsizetype main = -1;
    for (qsizetype i = 0; i < segments.size(); ++i)
        if (segments[i].isVowel() && segments[i].isStressed() && !segments[i].functionWord)
            main = i;
    return main;
}

bool lexiconScheme(const QString& fileName, const QString& text, QString& scheme, QString& error,
                   QHash<QString, QString>* spellings)
{
    QString entries;
    int lineNumber = 0;
    // Each line is either "text = spelling", which records what to say instead, or a word followed
    // by its phones, with "|" between syllables. "#" starts a comment.
    for (const QString& rawLine : text.split(u'\n')) {
        ++lineNumber;
        const QString line = rawLine.section(u'#', 0, 0).trimmed();
        if (line.isEmpty())
            continue;
        if (line.contains(u'=')) {
            // The spelling is everything after the first "=", so it may hold "=" itself.
            const QString item = line.section(u'=', 0, 0).simplified();
            const QString spelling = line.section(u'=', 1).simplified();
            if (item.isEmpty() || spelling.isEmpty()) {
                error = QStringLiteral("%1:%2: a text and its spelling around \"=\"").arg(fileName).arg(lineNumber);
                return false;
            }
            // spellings may be null; the line is still checked either way.
            if (spellings)
                spellings->insert(item, spelling);
            continue;
        }
        // The first blank-separated field is the word; the rest of the line holds the syllables.
        const QString word = line.section(QRegularExpression(QStringLiteral("\\s+")), 0, 0);
        const QStringList syllables = line.mid(word.size()).split(u'|');
        QString entry;
        int stressedSyllables = 0;
        for (const QString& syllable : syllables) {
            // Example: "cane k a1 | n e" gives the entry ((k a1) 1) ((n e) 0).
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
                vowel = vowel || !vowelOfPhone(phone).isNull();
                stressed = stressed || phone.endsWith(u'1');
            }
            if (!vowel) {
                error = QStringLiteral("%1:%2: a syllable without a vowel").arg(fileName).arg(lineNumber);
                return false;
            }
            stressedSyllables += stressed;
            entry += QStringLiteral("((%1) %2) ").arg(phones.join(u' ')).arg(stressed ? 1 : 0);
        }
        // Exactly one syllable must carry a stressed phone; a syllable with two marked phones
        // counts once.
        if (stressedSyllables != 1) {
            error = QStringLiteral("%1:%2: \"%3\" needs one stressed vowel").arg(fileName).arg(lineNumber).arg(word);
            return false;
        }
        // Adds the entry in festival's lexicon form: the word, nil for the part of speech, then
        // the syllables.
        entries += QStringLiteral("(lex.add.entry '(%1 nil (%2)))\n").arg(schemeString(word), entry.trimmed());
    }
    // The voice looks words up in its own lexicon and, for elided words (l'ago), in the main
    // Italian one: the entries go into both.
    scheme = QStringLiteral("(set! rz_voice_lexicon (lex.select \"italian\"))\n") + entries +
             QStringLiteral("(lex.select rz_voice_lexicon)\n") + entries;
    return true;
}

// rz_durations keeps every vowel of a function word to at most 50 ms and every unstressed vowel to
// at most min(0.9 × its length, 80 ms). Each other stressed vowel becomes at least 1.15 × its
// length, 85 ms and 1.15 × the longest other vowel of its word. The main vowel becomes at least
// 1.4 × its length, 120 ms and 1.2 × the longest other vowel of the text. Segment ends are then
// rebuilt by adding up the new lengths from 0.
QString prosodyScheme()
{
    // rz_pitch builds a base line falling from 200 to 175 Hz across the speech. A plain stressed
    // vowel gets base at its start and base + 25 at its middle. The main vowel gets base + 5 at
    // its start, 255 Hz at its middle, and 230 Hz at its end when more speech follows, else the
    // base there. A closing 165 Hz point is added unless the last point is already at the end.
    // Each point then hangs under the segment whose start..end holds it, with the start excluded.
    QStringList quoted;
    // rz_dump numbers words and syllables from 0 and writes -1 for segments outside any word, such
    // as the silences "#". readSpoken depends on its "T", "s word syllable function phone start
    // end", "p time hz" and "E" line format.
    for (const QString& word : functionWords())
        quoted << schemeString(word);
    // The voice's own prosody stresses every word alike, draws one flat fall of pitch over the
    // text and often gives an unstressed vowel more time than the stressed one. rz_synth runs
    // festival's steps up to the durations, then sets durations and pitch itself:
    //  - function words lose their stress (unless the text has nothing else);
    //  - their vowels and the unstressed ones are kept short, every other stressed vowel is
    //    the longest of its word, and the main one (of the last content word) the longest of all;
    //  - the pitch falls gently, rises a little on every stressed vowel and peaks in the middle
    //    of the main one, then falls as a statement does.
    return QStringLiteral("(set! rz_function_words '(%1))\n").arg(quoted.join(u' ')) + QStringLiteral(R"scm(
(set! rz_vowels '("a" "e" "E" "i" "o" "O" "u" "a1" "e1" "E1" "i1" "o1" "O1" "u1"))
(define (rz_max a b) (if (> a b) a b))
(define (rz_min a b) (if (< a b) a b))
(define (rz_vowel seg) (member_string (item.name seg) rz_vowels))
(define (rz_stressed seg) (string-matches (item.name seg) ".*1"))
(define (rz_function word) (equal? 1 (item.feat word "rz_fn")))
(define (rz_start seg) (item.feat seg "segment_start"))
(define (rz_segs word)
  (apply append (mapcar (lambda (syl) (item.relation.daughters syl 'SylStructure))
                        (item.relation.daughters word 'SylStructure))))
(define (rz_vowels_of word)
  (let ((out nil)) (mapcar (lambda (s) (if (rz_vowel s) (set! out (cons s out)))) (rz_segs word)) out))
(define (rz_stressed_vowel word)
  (let ((v nil)) (mapcar (lambda (s) (if (and (rz_vowel s) (rz_stressed s)) (set! v s))) (rz_segs word)) v))
(define (rz_main_word utt)
  (let ((main nil))
    (mapcar (lambda (w) (if (and (not (rz_function w)) (rz_stressed_vowel w)) (set! main w)))
            (utt.relation.items utt 'Word))
    main))
(define (rz_longest segs skip)
  (let ((m 0)) (mapcar (lambda (s) (if (not (equal? s skip)) (set! m (rz_max m (item.feat s "rz_dur"))))) segs) m))

;; A function word as written in the text (not "di" said for the letter D in "CD").
(define (rz_written_function word)
  (and (member_string (downcase (item.name word)) rz_function_words)
       (string-equal (downcase (item.name word)) (downcase (item.feat word "R:Token.parent.name")))))
(define (rz_unstress utt)
  (let ((content nil))
    (mapcar (lambda (w) (if (not (rz_written_function w)) (set! content t))) (utt.relation.items utt 'Word))
    (mapcar (lambda (w)
      (if (and content (rz_written_function w))
        (begin
          (item.set_feat w "rz_fn" 1)
          (mapcar (lambda (syl)
                    (item.set_feat syl "stress" 0)
                    (mapcar (lambda (s) (if (rz_stressed s) (item.set_name s (string-before (item.name s) "1"))))
                            (item.relation.daughters syl 'SylStructure)))
                  (item.relation.daughters w 'SylStructure)))
        (item.set_feat w "rz_fn" 0)))
      (utt.relation.items utt 'Word))))

(define (rz_durations utt)
  (mapcar (lambda (s) (item.set_feat s "rz_dur" (- (item.feat s "end") (rz_start s))))
          (utt.relation.items utt 'Segment))
  (let ((main (rz_main_word utt)) (all nil))
    (mapcar (lambda (w)
      (let ((sv (rz_stressed_vowel w)))
        (mapcar (lambda (v)
           (set! all (cons v all))
           (cond
             ((rz_function w) (item.set_feat v "rz_dur" (rz_min (item.feat v "rz_dur") 0.05)))
             ((not (rz_stressed v)) (item.set_feat v "rz_dur" (rz_min (* 0.9 (item.feat v "rz_dur")) 0.08)))))
          (rz_vowels_of w))
        (if (and sv (not (equal? w main)))
          (item.set_feat sv "rz_dur" (rz_max (* 1.15 (item.feat sv "rz_dur"))
                                             (rz_max 0.085 (* 1.15 (rz_longest (rz_vowels_of w) sv))))))))
      (utt.relation.items utt 'Word))
    (if main
      (let ((mv (rz_stressed_vowel main)))
        (item.set_feat mv "rz_dur" (rz_max (* 1.4 (item.feat mv "rz_dur"))
                                           (rz_max 0.12 (* 1.2 (rz_longest all mv)))))))
    (let ((t0 0))
      (mapcar (lambda (s) (set! t0 (+ t0 (item.feat s "rz_dur"))) (item.set_feat s "end" t0))
              (utt.relation.items utt 'Segment)))))

(define (rz_speech utt)
  (let ((out nil))
    (mapcar (lambda (s) (if (not (string-equal (item.name s) "#")) (set! out (cons s out))))
            (utt.relation.items utt 'Segment))
    (reverse out)))
(define (rz_base tm t0 t1) (- 200 (* 25 (/ (- tm t0) (- t1 t0)))))
(define (rz_pitch utt)
  (let ((speech (rz_speech utt)) (main (rz_main_word utt)) (t0 0) (t1 0) (points nil))
    (set! t0 (rz_start (car speech)))
    (set! t1 (item.feat (car (last speech)) "end"))
    (set! points (list (list t0 200)))
    (mapcar (lambda (w)
      (let ((v (rz_stressed_vowel w)) (a 0) (b 0))
        (if (and v (not (rz_function w)))
          (begin
            (set! a (rz_start v))
            (set! b (item.feat v "end"))
            (if (equal? w main)
              (set! points (append points
                (list (list a (+ 5 (rz_base a t0 t1)))
                      (list (+ a (* 0.5 (- b a))) 255)
                      (list b (if (> (- t1 b) 0.001) 230 (rz_base b t0 t1))))))
              (set! points (append points
                (list (list a (rz_base a t0 t1))
                      (list (+ a (* 0.5 (- b a))) (+ 25 (rz_base a t0 t1)))))))))))
      (utt.relation.items utt 'Word))
    (if (> (- t1 (car (car (last points)))) 0.001) (set! points (append points (list (list t1 165)))))
    ;; Each target hangs under the segment it falls in, as festival's own targets do.
    (utt.relation.create utt 'Target)
    (mapcar (lambda (s)
      (let ((mine nil) (ti nil))
        (mapcar (lambda (p) (if (and (> (car p) (rz_start s)) (<= (car p) (item.feat s "end"))) (set! mine (cons p mine))))
                points)
        (if mine
          (begin
            (set! ti (utt.relation.append utt 'Target s))
            (mapcar (lambda (p) (item.append_daughter ti (list "0" (list (list "pos" (car p)) (list "f0" (cadr p))))))
                    (reverse mine))))))
      (utt.relation.items utt 'Segment))))

(define (rz_synth utt)
  (begin
    (Initialize utt) (Text utt) (Token_POS utt) (Token utt) (POS utt) (Phrasify utt) (Word utt)
    (Pauses utt) (Intonation utt) (PostLex utt)
    (rz_unstress utt)
    (Duration utt)
    ;; A text with nothing to say (punctuation alone) keeps festival's own silence.
    (if (rz_speech utt)
      (begin
        (rz_durations utt)
        (rz_pitch utt)))
    (Wave_Synth utt)
    utt))

;; One said text: "T", a line per segment (word, syllable, function word, phone, start, end),
;; a line per pitch target, "E".
(define (rz_dump port utt)
  (let ((wn 0) (sn 0))
    (mapcar (lambda (s) (item.set_feat s "rz_word" -1) (item.set_feat s "rz_syl" -1) (item.set_feat s "rz_sfn" 0))
            (utt.relation.items utt 'Segment))
    (mapcar (lambda (w)
      (mapcar (lambda (syl)
        (mapcar (lambda (s)
                  (item.set_feat s "rz_word" wn) (item.set_feat s "rz_syl" sn)
                  (item.set_feat s "rz_sfn" (item.feat w "rz_fn")))
                (item.relation.daughters syl 'SylStructure))
        (set! sn (+ sn 1)))
        (item.relation.daughters w 'SylStructure))
      (set! wn (+ wn 1)))
      (utt.relation.items utt 'Word))
    (format port "T\n")
    (mapcar (lambda (s)
              (format port "s %s %s %s %s %s %s\n" (item.feat s "rz_word") (item.feat s "rz_syl")
                      (item.feat s "rz_sfn") (item.name s) (rz_start s) (item.feat s "end")))
            (utt.relation.items utt 'Segment))
    (mapcar (lambda (p) (format port "p %s %s\n" (item.feat p "pos") (item.feat p "f0")))
            (utt.relation.leafs utt 'Target))
    (format port "E\n")))
)scm");
}

bool voiceSetup(const Tools& tools, QString& scheme, QString& error, QHash<QString, QString>* spellings)
{
    // The voice call comes first so that its lexicon is loaded before the entries are added. An
    // empty lexicon path leaves just the voice and the prosody code.
    scheme = QStringLiteral("(%1)\n").arg(tools.voice) + prosodyScheme();
    if (tools.lexicon.isEmpty())
        return true;
    QFile file(tools.lexicon);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1: cannot read").arg(tools.lexicon);
        return false;
    }
    QString entries;
    // The lexicon file is read as UTF-8, and its spellings pass through to the caller.
    if (!lexiconScheme(tools.lexicon, QString::fromUtf8(file.readAll()), entries, error, spellings))
        return false;
    scheme += entries;
    return true;
}

bool readSpoken(const QString& dump, QList<SpokenText>& texts, QString& error)
{
    texts.clear();
    SpokenText text;
    bool open = false;
    int lineNumber = 0;
    // Blank lines are skipped and not counted, so the line numbers in errors count non-empty lines
    // only.
    for (const QString& line : dump.split(u'\n', Qt::SkipEmptyParts)) {
        ++lineNumber;
        const QStringList f = line.split(u' ', Qt::SkipEmptyParts);
        // The "E" branch leaves ok as it is, which is true there because that branch needs open.
        bool ok = open;
        if (f.value(0) == u"T" && !open) {
            text = {};
            ok = open = true;
        } else if (f.value(0) == u"E" && open) {
            for (const SpokenSegment& s : std::as_const(text.segments)) {
                if (s.word < 0)
                    continue;
                // Words are built from the segments' word numbers. Segments numbered -1 are left
                // out, and gaps are filled with empty words.
                while (text.words.size() <= s.word)
                    text.words.append(SpokenWord{});
                text.words[s.word].phones << s.phone;
            }
            // Words festival said with no phones at all (punctuation) are no words of the text.
            text.words.removeIf([](const SpokenWord& w) { return w.phones.isEmpty(); });
            texts.append(text);
            open = false;
        } else if (f.value(0) == u"s" && f.size() == 7 && open) {
            SpokenSegment s;
            bool okWord = false, okSyllable = false, okStart = false, okEnd = false;
            s.word = f[1].toInt(&okWord);
            s.syllable = f[2].toInt(&okSyllable);
            s.functionWord = f[3] == u"1";
            s.phone = f[4];
            s.start = f[5].toDouble(&okStart);
            s.end = f[6].toDouble(&okEnd);
            ok = okWord && okSyllable && okStart && okEnd;
            // The segment is appended even when a number fails, but the error return just below
            // ends the parse.
            text.segments.append(s);
        } else if (f.value(0) == u"p" && f.size() == 3 && open) {
            PitchTarget p;
            bool okTime = false, okHz = false;
            p.time = f[1].toDouble(&okTime);
            p.hz = f[2].toDouble(&okHz);
            ok = okTime && okHz;
            text.targets.append(p);
        } else {
            ok = false;
        }
        if (!ok) {
            error = QStringLiteral("festival's segment list, line %1: \"%2\"").arg(lineNumber).arg(line);
            return false;
        }
    }
    // A "T" without its "E" is an error; an empty dump gives no texts and succeeds.
    if (open) {
        error = QStringLiteral("festival's segment list ends inside a text");
        return false;
    }
    return true;
}

bool listPhones(const Tools& tools, const QStringList& texts, QList<SpokenText>& spoken, QString& error)
{
    // The temporary folder, with the script and the dump in it, is removed when temp goes out of
    // scope.
    QTemporaryDir temp;
    if (!temp.isValid()) {
        error = QStringLiteral("no temporary folder");
        return false;
    }
    const QString listPath = temp.filePath(QStringLiteral("phones.txt"));
    QString script;
    QHash<QString, QString> spellings;
    if (!voiceSetup(tools, script, error, &spellings))
        return false;
    script += QStringLiteral("(set! rz_out (fopen %1 \"w\"))\n").arg(schemeString(listPath));
    for (const QString& text : texts)
        script += QStringLiteral("(rz_dump rz_out (rz_synth (Utterance Text %1)))\n")
                      .arg(schemeString(spellings.value(text, text)));
    script += QStringLiteral("(fclose rz_out)\n");
    const QString scriptPath = temp.filePath(QStringLiteral("phones.scm"));
    QFile scriptFile(scriptPath);
    if (!scriptFile.open(QIODevice::WriteOnly) || scriptFile.write(encodeLatin1Lossy(script)) < 0) {
        error = QStringLiteral("cannot write %1").arg(scriptPath);
        return false;
    }
    scriptFile.close();
    // "-b" runs festival in batch mode on the script, which writes the dump to listPath.
    if (!runTool(tools.festival, {QStringLiteral("-b"), scriptPath}, error))
        return false;
    QFile list(listPath);
    if (!list.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("festival listed no phones");
        return false;
    }
    if (!readSpoken(QString::fromLatin1(list.readAll()), spoken, error))
        return false;
    // A count check, because a text that festival dropped would shift every later pairing.
    if (spoken.size() != texts.size()) {
        error = QStringLiteral("festival listed the phones of %1 texts, not %2").arg(spoken.size()).arg(texts.size());
        return false;
    }
    return true;
}

bool mainVowelLongest(const SpokenText& text)
{
    // Ties fail: a main vowel of 120 ms against another vowel of 120 ms gives false.
    const qsizetype main = text.mainVowel();
    if (main < 0)
        return false;
    for (qsizetype i = 0; i < text.segments.size(); ++i)
        if (i != main && text.segments[i].isVowel() && text.segments[i].length() >= text.segments[main].length())
            return false;
    return true;
}

QString accentProblem(const SpokenText& text)
{
    // An empty result means nothing was found; otherwise the problems are joined with "; ".
    const qsizetype main = text.mainVowel();
    if (main < 0)
        return QStringLiteral("no stressed vowel");
    const SpokenSegment& m = text.segments[main];
    QStringList problems;
    for (qsizetype i = 0; i < text.segments.size(); ++i) {
        const SpokenSegment& s = text.segments[i];
        if (!s.isVowel() || i == main)
            continue;
        if (s.length() >= m.length())
            problems << QStringLiteral("\"%1\" %2 ms against the stressed \"%3\" %4 ms")
                            .arg(s.phone)
                            .arg(qRound(s.length() * 1000))
                            .arg(m.phone)
                            .arg(qRound(m.length() * 1000));
        if (s.functionWord && s.isStressed())
            problems << QStringLiteral("the function word's \"%1\" is stressed").arg(s.phone);
        // Every other stressed vowel is the longest of its own word.
        if (s.isStressed() && !s.functionWord)
            for (const SpokenSegment& o : text.segments)
                if (o.word == s.word && o.isVowel() && !o.isStressed() && o.length() >= s.length())
                    problems << QStringLiteral("\"%1\" %2 ms against its word's stressed \"%3\" %4 ms")
                                    .arg(o.phone)
                                    .arg(qRound(o.length() * 1000))
                                    .arg(s.phone)
                                    .arg(qRound(s.length() * 1000));
    }
    // The highest target wins, and the first one keeps it on a tie. It must lie within the main
    // vowel's start..end, both ends included.
    const PitchTarget* peak = nullptr;
    for (const PitchTarget& p : text.targets)
        if (!peak || p.hz > peak->hz)
            peak = &p;
    if (!peak)
        problems << QStringLiteral("no pitch targets");
    else if (peak->time < m.start || peak->time > m.end)
        problems << QStringLiteral("the pitch peak (%1 Hz at %2 ms) lies outside the stressed \"%3\" (%4..%5 ms)")
                        .arg(qRound(peak->hz))
                        .arg(qRound(peak->time * 1000))
                        .arg(m.phone)
                        .arg(qRound(m.start * 1000))
                        .arg(qRound(m.end * 1000));
    return problems.join(QStringLiteral("; "));
}

bool parseStressTable(const QString& fileName, const QString& text, QList<StressEntry>& entries, QString& error)
{
    int lineNumber = 0;
    for (const QString& rawLine : text.split(u'\n')) {
        ++lineNumber;
        // A line is "item = spoken" or just the spoken form; at least one of its words must show
        // its stressed vowel as a capital, as in "polizIa".
        const QString line = rawLine.section(u'#', 0, 0).trimmed();
        if (line.isEmpty())
            continue;
        StressEntry entry;
        if (line.contains(u'=')) {
            entry.item = line.section(u'=', 0, 0).trimmed();
            entry.spoken = line.section(u'=', 1).trimmed();
        } else {
            entry.item = entry.spoken = line;
        }
        bool marked = false;
        for (const QString& word : spokenWords(entry.spoken))
            marked = marked || markedVowel(word) >= 0;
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
    auto said = [&] {
        QStringList out;
        for (const SpokenWord& w : words)
            out << w.phones.join(u' ');
        return out.join(QStringLiteral(" / "));
    };
    if (written.size() != words.size())
        return QStringLiteral("\"%1\": %2 words, the voice says %3: %4")
            .arg(spoken)
            .arg(written.size())
            .arg(words.size())
            .arg(said());
    for (qsizetype i = 0; i < written.size(); ++i) {
        // Words without a capital vowel are not checked.
        const qsizetype pos = markedVowel(written[i]);
        if (pos < 0)
            continue;
        QChar vowel;
        int after = 0;
        // The sounds on both sides: the vowel sounds after it alone cannot tell polìzia from
        // polizìa, where an i glides or not.
        const auto [low, high] = soundsBefore(written[i], pos);
        const int before = voiceBefore(words[i]);
        if (!voiceStress(words[i], vowel, after) || vowel != vowelOf(written[i][pos]) ||
            after != soundsAfter(written[i], pos) || before < low || before > high)
            return QStringLiteral("\"%1\": the voice says %2").arg(spoken, said());
    }
    return {};
}

namespace {

// The stressed phone a vowel table's letter asks for ("è" is "E1"), or an empty string.
QString phoneOfMarkedVowel(QChar letter)
{
    // Only these four letters ask for a particular open or closed stressed vowel; every other
    // letter gives an empty string.
    switch (letter.unicode()) {
        case 0xe8:  // è
            return QStringLiteral("E1");
        case 0xe9:  // é
            return QStringLiteral("e1");
        case 0xf2:  // ò
            return QStringLiteral("O1");
        case 0xf3:  // ó
            return QStringLiteral("o1");
        default:
            return {};
    }
}

}  // namespace

bool parseVowelTable(const QString& fileName, const QString& text, QList<StressEntry>& entries, QString& error)
{
    int lineNumber = 0;
    for (const QString& rawLine : text.split(u'\n')) {
        ++lineNumber;
        const QString line = rawLine.section(u'#', 0, 0).trimmed();
        if (line.isEmpty())
            continue;
        StressEntry entry;
        // The item is the text before "=", or the whole line; spoken is the text after "=", or the
        // item itself.
        entry.item = line.section(u'=', 0, 0).trimmed();
        entry.spoken = line.contains(u'=') ? line.section(u'=', 1).trimmed() : entry.item;
        const bool marked = std::any_of(entry.spoken.cbegin(), entry.spoken.cend(),
                                        [](QChar c) { return !phoneOfMarkedVowel(c).isEmpty(); });
        if (entry.item.isEmpty() || !marked) {
            error = QStringLiteral("%1:%2: no e or o marked open or closed").arg(fileName).arg(lineNumber);
            return false;
        }
        entries.append(entry);
    }
    return true;
}

QString vowelMismatch(const QString& spoken, const QList<SpokenWord>& words)
{
    const QStringList written = spokenWords(spoken);
    if (written.size() != words.size())
        return QStringLiteral("\"%1\": %2 words, the voice says %3").arg(spoken).arg(written.size()).arg(words.size());
    QStringList problems;
    for (qsizetype i = 0; i < written.size(); ++i) {
        QString wanted;
        // The last marked letter in the word sets the phone it should have.
        for (const QChar c : written[i])
            if (const QString phone = phoneOfMarkedVowel(c); !phone.isEmpty())
                wanted = phone;
        QString stressed;
        // The voice's last stressed vowel phone, or an empty string when it stresses none.
        for (const QString& phone : words[i].phones)
            if (phone.endsWith(u'1') && !vowelOfPhone(phone).isNull())
                stressed = phone;
        const bool midVowel = stressed.size() == 2 && QStringLiteral("eEoO").contains(stressed[0]);
        // An unmarked word is reported only when the voice stresses an e or o; a marked word is
        // reported unless the phone matches exactly. Example: "bène" wants E1, so a voice saying
        // e1 is reported.
        if (wanted.isEmpty() ? midVowel : stressed != wanted)
            problems << QStringLiteral("\"%1\": the voice says %2").arg(written[i], words[i].phones.join(u' '));
    }
    return problems.join(QStringLiteral("; "));
}

QString markedAsSpoken(const QString& text, const QList<SpokenWord>& words)
{
    // Splits on spaces only; the hyphen split inside the loop makes the parts line up with the
    // voice's words.
    const QStringList written = text.split(u' ', Qt::SkipEmptyParts);
    QStringList out;
    qsizetype w = 0;
    for (QString word : written) {
        // A hyphenated word is as many words to the voice.
        QStringList parts = word.split(u'-');
        for (QString& part : parts) {
            // The voice said fewer words than the text has parts, so the text comes back unmarked
            // with a question mark.
            if (w >= words.size())
                return text + QStringLiteral("   ?");
            QChar vowel;
            int after = 0;
            int vowels = 0;
            for (const QString& p : words[w].phones)
                vowels += !vowelOfPhone(p).isNull();
            // A word with one vowel is left as written unless the whole text is one word, and so
            // is a word the voice does not stress.
            if ((vowels > 1 || words.size() == 1) && voiceStress(words[w], vowel, after)) {
                // Where two letters fit (coniglio), the one that is a syllable of its own.
                qsizetype found = -1, glide = -1;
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
    // A "   ?" is added when the voice said more words than the text holds.
    return out.join(u' ') + (w == words.size() ? QString() : QStringLiteral("   ?"));
}

}  // namespace rz::assets

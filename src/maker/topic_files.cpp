/*
 * Checks a topic draft and writes it as the games' files: one word file, one JPEG picture per word
 * and an optional WAV voice per word, all named from the topic's name through topicFileName.
 * saveTopic runs draftProblem first. writeVersion then puts the whole new version into a temporary
 * folder inside the topic's folder and reads the word file back. replaceVersion moves the earlier
 * files into a second temporary folder before renaming the new ones in, and each rename is
 * recorded in a Moves object whose undo renames them back when a later step fails. Failures come
 * back as Italian messages, with the system's own text kept apart as a detail.
 */
#include "topic_files.h"

#include "formats/topic_names.h"
#include "formats/wav.h"
#include "formats/windows1252.h"
#include "formats/word_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>

namespace {

QString wordFileName(const QString& name)
{
    return topicFileName(name, TopicFile::Words);
}

QString pictureName(const QString& name, int index)
{
    return topicFileName(name, TopicFile::Picture, index);
}

QString voiceName(const QString& name, int index)
{
    return topicFileName(name, TopicFile::Voice, index);
}

// The files a topic of that name may own in its folder, of any earlier version of it.
QStringList ownedFileNames(const QString& name)
{
    QStringList names{wordFileName(name)};
    // Indices run to maxUserWords rather than the draft's own count, so a saved version with more
    // words still has its extra pictures and voices set aside.
    for (int index = 0; index < maxUserWords; ++index)
        names << pictureName(name, index) << voiceName(name, index);
    return names;
}

bool holdsControlCharacter(const QString& text)
{
    // Code points below 0x20 and DEL (0x7F) count; everything above is allowed.
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
}

QString wordProblem(const QString& word, int number)
{
    // Checks run in order and the first failure wins; number is the word's 1-based position and is
    // used only in the message.
    if (word.isEmpty())
        return QStringLiteral("La parola %1 è vuota.").arg(number);
    if (word.contains(u'"'))
        return QStringLiteral(
                   "La parola %1 contiene le virgolette (\"), che il file delle parole non può "
                   "contenere.")
            .arg(number);
    if (holdsControlCharacter(word))
        return QStringLiteral("La parola %1 contiene un carattere di controllo.").arg(number);
    // The size is measured in UTF-8 whichever encoding is written, and a Windows-1252 line is
    // never longer, as each character becomes one byte. The two bytes kept spare match the two
    // quotes lineOf adds around a word with a comma.
    if (word.toUtf8().size() > WordFileReader::maxItemBytes - 2)
        return QStringLiteral("La parola %1 è troppo lunga.").arg(number);
    return {};
}

QByteArray lineOf(const QString& word, bool utf8)
{
    QByteArray bytes;
    if (utf8) {
        bytes = word.toUtf8();
    } else {
        // Each code point becomes the single byte windows1252Code gives, so the caller must
        // already know every character fits.
        for (const char32_t c : word.toUcs4())
            bytes.append(char(windows1252Code(c)));
    }
    // A word such as sale, pepe is written between two double-quote bytes, so the comma stays
    // inside the word.
    return word.contains(u',') ? '"' + bytes + '"' : bytes;
}

bool fitsWindows1252(const QStringList& words)
{
    for (const QString& word : words)
        for (const char32_t c : word.toUcs4())
            if (windows1252Code(c) < 0)
                return false;
    return true;
}

// The picture's bytes as saved: cropped, scaled and encoded, except for a source that already
// is a topic's picture (a topic opened to be changed), which is kept byte for byte rather than
// compressed a second time.
QByteArray pictureBytes(const DraftWord& word, QString& error)
{
    const QImage source = readSourcePicture(word.picturePath, error);
    // readSourcePicture has already filled error when it returns a null image, so that message is
    // passed on unchanged.
    if (source.isNull())
        return {};
    // Only a source already at topicPictureSize and in JPEG is kept as it is; if it then cannot be
    // opened for reading, it falls through and is encoded like any other picture.
    if (source.size() == topicPictureSize && QImageReader(word.picturePath).format() == "jpeg") {
        QFile file(word.picturePath);
        if (file.open(QIODevice::ReadOnly))
            return file.readAll();
    }
    const QByteArray jpeg = encodeJpeg(fitPicture(source, word.crop));
    // The caller treats any empty array as failure, so this message covers the encoding case.
    if (jpeg.isEmpty())
        error = QStringLiteral("Non si riesce a comprimere l'immagine di \"%1\" in JPEG.").arg(word.word());
    return jpeg;
}

// "Non si riesce a scrivere gatto0.jpg: il disco è pieno." with the system's words as the detail.
void writeFailed(const QString& what, int reason, const QString& systemWords, QString& error, QString& detail)
{
    const QString italian = systemReason(reason);
    // Without an Italian reason for the errno value, the message only names what could not be
    // written; detail always takes the system's text.
    error = italian.isEmpty() ? QStringLiteral("Non si riesce a scrivere %1.").arg(what)
                              : QStringLiteral("Non si riesce a scrivere %1: %2.").arg(what, italian);
    detail = systemWords;
}

bool writeBytes(const QString& path, const QByteArray& bytes, QString& error, QString& detail)
{
    QFile file(path);
    // Cleared so that a value left by an earlier call is not reported as this write's reason.
    errno = 0;
    // The chain stops at the first step that fails, so errno is read right after it.
    bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
    int reason = errno;
    file.close();
    // Closing can still report an error after a successful flush; file.error() is checked after
    // it, and the reason is taken from errno again.
    if (written && file.error() != QFileDevice::NoError) {
        written = false;
        reason = errno;
    }
    if (!written)
        writeFailed(QFileInfo(path).fileName(), reason, file.errorString(), error, detail);
    return written;
}

// A rename in the topic's folder, undone in reverse order unless kept.
class Moves {
public:
    // mayMove_ is held by reference, so the function given must outlive this Moves; an empty
    // function allows every move.
    explicit Moves(const std::function<bool(const QString&)>& mayMove) : mayMove_(mayMove) {}
    bool move(const QString& from, const QString& to)
    {
        // The veto is asked with the target's file name only; a refused or failed rename is not
        // recorded, so undo never touches it.
        if ((mayMove_ && !mayMove_(QFileInfo(to).fileName())) || !QFile::rename(from, to))
            return false;
        done_.append({from, to});
        return true;
    }
    void undo()
    {
        // Newest first, so a new file is moved off a name before the earlier file that held it
        // comes back; a rename back that fails is not reported.
        for (qsizetype i = done_.size() - 1; i >= 0; --i)
            QFile::rename(done_[i].second, done_[i].first);
        done_.clear();
    }

private:
    const std::function<bool(const QString&)>& mayMove_;
    QList<QPair<QString, QString>> done_;
};

}  // namespace

QString wordPicturePath(const QString& folder, const QString& name, int index)
{
    return QDir(folder).filePath(pictureName(name, index));
}

QString wordVoicePath(const QString& folder, const QString& name, int index)
{
    return QDir(folder).filePath(voiceName(name, index));
}

QString topicNameProblem(const QString& name)
{
    // The first and last characters must be a letter, digit, "_" or "-", with blanks only between
    // them: "tema 1" passes, " tema" and "tema " fail.
    static const QRegularExpression allowed(QStringLiteral("^[\\p{L}\\p{N}_-]([\\p{L}\\p{N} _-]*[\\p{L}\\p{N}_-])?$"));
    // Checked before the pattern, so a blank-only name gets the message about having no name.
    if (name.trimmed().isEmpty())
        return QStringLiteral("Il tema non ha ancora un nome.");
    if (!allowed.match(name).hasMatch())
        return QStringLiteral("Il nome del tema può contenere solo lettere, cifre, spazi, \"-\" e \"_\".");
    return {};
}

QString draftProblem(const TopicDraft& draft)
{
    // The first problem is returned, in this order: name, folder, word count, each word's text and
    // picture, then file-name clashes with other topics in the folder.
    if (const QString problem = topicNameProblem(draft.name); !problem.isEmpty())
        return problem;
    if (draft.folder.isEmpty() || !QFileInfo(draft.folder).isDir())
        return QStringLiteral("Scegli una cartella che esiste per il tema.");
    const auto count = draft.words.size();
    if (count < minUserWords || count > maxUserWords)
        return QStringLiteral("Il tema ha %1 parole: ne servono da %2 a %3.")
            .arg(count)
            .arg(minUserWords)
            .arg(maxUserWords);
    for (qsizetype i = 0; i < count; ++i) {
        const DraftWord& word = draft.words[i];
        // The noun is checked trimmed, and i + 1 numbers the words from 1 in messages.
        if (const QString problem = wordProblem(word.noun.trimmed(), int(i) + 1); !problem.isEmpty())
            return problem;
        if (word.picturePath.isEmpty())
            return QStringLiteral("La parola %1 (\"%2\") non ha ancora un'immagine.").arg(i + 1).arg(word.word());
    }
    // Two topics whose names differ by digits at the end share file names: word 10 of "tema"
    // and word 0 of "tema1" are both tema10.jpg.
    const QDir folder(draft.folder);
    auto clash = [&](const QString& other) {
        return QStringLiteral(
                   "Nella cartella c'è già il tema %1, i cui file si confonderebbero con quelli "
                   "di \"%2\": scegli un altro nome.")
            .arg(other, draft.name);
    };
    for (const QString& other : folder.entryList({draft.name + QStringLiteral("*.txt")}, QDir::Files)) {
        // What follows the name, less ".txt": for "tema", "tema12.txt" leaves "12" and clashes,
        // "tema.txt" leaves nothing and is the topic itself, and "temario.txt" leaves "rio" and is
        // let be.
        const QString rest = other.mid(draft.name.size()).chopped(4);
        if (!rest.isEmpty() && std::all_of(rest.begin(), rest.end(), [](QChar c) { return c.isDigit(); }))
            return clash(other);
    }
    // Walks back over trailing digits: for "tema12" it tries "tema1.txt", then "tema.txt", and
    // stops at "a"; end stays above 0, so an empty name is never tried.
    for (qsizetype end = draft.name.size() - 1; end > 0 && draft.name[end].isDigit(); --end) {
        const QString other = draft.name.left(end) + QStringLiteral(".txt");
        if (QFileInfo(folder.filePath(other)).isFile())
            return clash(other);
    }
    return {};
}

QByteArray encodeWordFile(const QStringList& words)
{
    // A Windows-1252 line whose bytes happen to be valid UTF-8 would be read as UTF-8.
    const bool utf8 = !fitsWindows1252(words) || std::any_of(words.begin(), words.end(), [](const QString& word) {
        // Reached only when every word fits, since || stops at the first that doesn't; each line
        // is decoded as the reader would decode it.
        return decodeWordFileLine(lineOf(word, false)) != word;
    });
    QByteArray bytes;
    for (const QString& word : words)
        bytes += lineOf(word, utf8) + "\r\n";
    return bytes;
}

bool topicExists(const QString& folder, const QString& name)
{
    // Only the word file is looked for; pictures or voices alone do not make a topic exist.
    return QFileInfo::exists(QDir(folder).filePath(wordFileName(name)));
}

QString systemReason(int error)
{
    // Takes an errno value; EACCES and EPERM share one message, and any other value, 0 included,
    // gives an empty string.
    switch (error) {
        case ENOSPC:
            return QStringLiteral("il disco è pieno");
        case EDQUOT:
            return QStringLiteral("lo spazio concesso sul disco è finito");
        case EROFS:
            return QStringLiteral("il disco si può solo leggere");
        case EACCES:
        case EPERM:
            return QStringLiteral("mancano i permessi per scrivere lì");
        case ENAMETOOLONG:
            return QStringLiteral("il percorso è troppo lungo");
        default:
            return {};
    }
}

namespace {

// Writes the topic's files into `fresh` and reads its word file back as the games read it;
// returns the names written, the word file last, or nothing and what went wrong in `error`.
std::optional<QStringList> writeVersion(const TopicDraft& draft, const QTemporaryDir& fresh, QString& error,
                                        QString& detail)
{
    QStringList words;
    for (const DraftWord& word : draft.words)
        words << word.word();
    QStringList written;
    const QString wordFile = wordFileName(draft.name);
    // Written first into fresh, but listed last in written, so it is also the last file moved into
    // the topic's folder.
    if (!writeBytes(fresh.filePath(wordFile), encodeWordFile(words), error, detail))
        return std::nullopt;
    for (qsizetype i = 0; i < draft.words.size(); ++i) {
        const DraftWord& word = draft.words[i];
        const QByteArray jpeg = pictureBytes(word, error);
        if (jpeg.isEmpty()) {
            // error already holds the reason from pictureBytes; it is prefixed with the word it
            // belongs to.
            error = QStringLiteral("Immagine di \"%1\": %2").arg(word.word(), error);
            return std::nullopt;
        }
        const QString picture = pictureName(draft.name, int(i));
        if (!writeBytes(fresh.filePath(picture), jpeg, error, detail))
            return std::nullopt;
        written << picture;
        // A word without a voice gets no WAV file, while replaceVersion still sets aside any voice
        // an earlier version left at that index.
        if (word.voice) {
            const QString voice = voiceName(draft.name, int(i));
            if (!writeBytes(fresh.filePath(voice),
                            wav::encode16(word.voice->rate, word.voice->channels, word.voice->samples), error, detail))
                return std::nullopt;
            written << voice;
        }
    }
    QFile check(fresh.filePath(wordFile));
    std::optional<QStringList> read;
    // If the file cannot be opened, read stays empty and so differs from words, failing like a
    // wrong read.
    if (check.open(QIODevice::ReadOnly))
        read = readUserWordFile(check);
    if (read != words) {
        error = QStringLiteral("Il file delle parole scritto non si rilegge uguale.");
        return std::nullopt;
    }
    written << wordFile;  // last in, so the games never find words without their pictures
    return written;
}

// Sets the earlier version aside and moves the new one in; any failure puts all back and is
// told, an empty message when done.
QString replaceVersion(const TopicDraft& draft, const QTemporaryDir& fresh, const QStringList& written,
                       const QTemporaryDir& aside, Moves& moves)
{
    const QDir folder(draft.folder);
    // First pass: every earlier file goes into aside before any new file moves in, so no new file
    // lands on a name an earlier one still holds.
    for (const QString& name : ownedFileNames(draft.name)) {
        const QString path = folder.filePath(name);
        const QFileInfo earlier(path);
        // A dangling symbolic link fails exists() but is still set aside.
        if (!earlier.exists() && !earlier.isSymLink())
            continue;
        // What is set aside is deleted once the new version is in: never a whole folder.
        if (earlier.isDir() && !earlier.isSymLink()) {
            moves.undo();
            return QStringLiteral("Nella cartella %1 c'è una cartella di nome %2, al posto di un file del tema.")
                .arg(QDir::toNativeSeparators(draft.folder), name);
        }
        if (!moves.move(path, QDir(aside.path()).filePath(name))) {
            // Puts back the files already set aside before returning.
            moves.undo();
            return QStringLiteral("Non si riesce a sostituire %1 nella cartella %2.")
                .arg(name, QDir::toNativeSeparators(draft.folder));
        }
    }
    for (const QString& name : written) {
        if (!moves.move(fresh.filePath(name), folder.filePath(name))) {
            // Undoes both passes: new files go back into fresh and the earlier ones come back from
            // aside.
            moves.undo();
            return QStringLiteral("Non si riesce a mettere %1 nella cartella %2.")
                .arg(name, QDir::toNativeSeparators(draft.folder));
        }
    }
    // aside still holds the earlier files; they go when its QTemporaryDir is destroyed at the end
    // of saveTopic.
    return QString();
}

}  // namespace

SaveResult saveTopic(const TopicDraft& draft, const std::function<bool(const QString& fileName)>& mayMove)
{
    if (const QString problem = draftProblem(draft); !problem.isEmpty())
        return {false, problem, QString()};
    const QDir folder(draft.folder);
    QString detail;
    // Every failure after the draft check ends with the same sentence and carries whatever detail
    // the last failed write set.
    auto failed = [&detail](const QString& message) {
        return SaveResult{false,
                          message + QStringLiteral("\nIl tema non è stato salvato; la versione precedente, "
                                                   "se c'era, è rimasta com'era."),
                          detail};
    };
    QString error;
    auto folderFailed = [&](const QTemporaryDir& made, int reason) {
        writeFailed(QStringLiteral("nella cartella %1").arg(QDir::toNativeSeparators(draft.folder)), reason,
                    made.errorString(), error, detail);
        return failed(error);
    };

    // The new version, whole, beside the topic (so that moving it in is a rename).
    errno = 0;
    // Made inside the topic's folder; errno was cleared just before, so the value read on failure
    // belongs to this attempt.
    QTemporaryDir fresh(folder.filePath(QStringLiteral(".rerozivevo-temi-XXXXXX")));
    if (!fresh.isValid())
        return folderFailed(fresh, errno);
    // If writing fails, fresh and all in it are removed as it goes out of scope, and the topic's
    // folder is untouched.
    const std::optional<QStringList> written = writeVersion(draft, fresh, error, detail);
    if (!written)
        return failed(error);

    errno = 0;
    // Made only once the new version is whole, so a failed write never moves an earlier file.
    QTemporaryDir aside(folder.filePath(QStringLiteral(".rerozivevo-temi-old-XXXXXX")));
    if (!aside.isValid())
        return folderFailed(aside, errno);
    Moves moves(mayMove);
    if (const QString problem = replaceVersion(draft, fresh, *written, aside, moves); !problem.isEmpty())
        return failed(problem);
    return {true, QString(), QString()};
}

// rz-assetgen: makes the program's pictures and sounds from the sources in assets/.
//
//   rz-assetgen check     RECIPE...                  parse recipes, check every emoji exists
//   rz-assetgen pictures  RECIPE --out DIR           F0.jpg..F8.jpg and F0a.jpg..F8a.jpg, and
//                                                    each again at twice the size as F0@2x.jpg, F0a@2x.jpg
//   rz-assetgen speak     --words FILE --folder F --out DIR
//   rz-assetgen phones    --words FILE               each word as the voice stresses it
//   rz-assetgen alphabet  --out DIR                  Alphabet65.wav..Alphabet90.wav
//   rz-assetgen effects   --out DIR
//   rz-assetgen music     --tune FILE --out FILE.wav [--seconds S]
//   rz-assetgen artwork   --out DIR [RECIPE...]      board pictures, menu, cover (each also @2x), icon
//   rz-assetgen icons     --out DIR                  the icon in the hicolor theme's sizes and as SVG
//   rz-assetgen sheet     RECIPE --words FILE --pictures DIR --out FILE.png
//   rz-assetgen voices    --words FILE --out DIR [--folder F]
//                         each topic's words said, drawn into DIR/F.png with their pitch and
//                         vowels, and the accent measured in the sound

#include "artwork.h"
#include "audio.h"
#include "emojilib.h"
#include "picture.h"
#include "pronunciation.h"
#include "recipe.h"
#include "voice_sheet.h"
#include "wordfile.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTemporaryDir>

#include <cstdio>

using namespace rz::assets;

namespace {

// Prints the message to stderr after the program name and returns 1, so each mode can return
// fail(...) as its exit status.
int fail(const QString& message)
{
    std::fprintf(stderr, "rz-assetgen: %s\n", qPrintable(message));
    return 1;
}

// Reads the file as UTF-8 and parses it. Emoji are checked only when parsing succeeded, so a
// broken recipe reports its syntax errors and not a flood of missing-emoji errors. All errors are
// joined by newlines into error. topic is assigned only on success and stays untouched on failure.
bool loadRecipes(const QString& path, TopicRecipes& topic, const EmojiLibrary& library, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1: cannot read").arg(path);
        return false;
    }
    const ParseResult result = RecipeParser::parse(path, QString::fromUtf8(file.readAll()));
    QStringList errors = result.errors;
    if (result.ok())
        errors << PictureRenderer(library).missingEmoji(result.topic);
    if (!errors.isEmpty()) {
        error = errors.join(u'\n');
        return false;
    }
    topic = result.topic;
    return true;
}

// Reads the whole word file and copies the first topic whose folder matches exactly. On failure,
// error comes from readWordFile or holds the "no topic" message.
bool wordsOf(const QString& wordFile, const QString& folder, TopicWords& out, QString& error)
{
    QList<TopicWords> topics;
    if (!readWordFile(wordFile, topics, error))
        return false;
    for (const TopicWords& topic : topics)
        if (topic.folder == folder) {
            out = topic;
            return true;
        }
    error = QStringLiteral("%1: no topic with folder \"%2\"").arg(wordFile, folder);
    return false;
}

bool saveJpeg(const QImage& image, const QString& path, QString& error)
{
    QImageWriter writer(path, "jpg");
    writer.setQuality(92);
    if (!writer.write(image)) {
        // The writer's own message is reported after the path, so a failure names the file it hit.
        error = QStringLiteral("%1: %2").arg(path, writer.errorString());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    // Drawing needs fonts but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QT_QPA_PLATFORM has to be set before this constructor runs, because the platform plugin is
    // chosen there; a value the user already set is kept.
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("rz-assetgen"));

    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral("Makes Rerozivevo's pictures and sounds."));
    cli.addHelpOption();
    cli.addPositionalArgument(
        QStringLiteral("mode"),
        QStringLiteral("check, pictures, speak, phones, alphabet, effects, music, artwork, icons, sheet or voices"));
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("Output folder or file."),
                                       QStringLiteral("path"));
    const QCommandLineOption fluentOption(QStringLiteral("fluent"), QStringLiteral("Fluent flat SVG folder."),
                                          QStringLiteral("dir"));
    const QCommandLineOption openMojiOption(QStringLiteral("openmoji"), QStringLiteral("OpenMoji colour SVG folder."),
                                            QStringLiteral("dir"));
    const QCommandLineOption artOption(
        QStringLiteral("art"), QStringLiteral("The project's own drawings (art: names)."), QStringLiteral("dir"));
    const QCommandLineOption wordsOption(QStringLiteral("words"), QStringLiteral("The topic list words_i.txt."),
                                         QStringLiteral("file"));
    const QCommandLineOption folderOption(QStringLiteral("folder"), QStringLiteral("Topic folder name."),
                                          QStringLiteral("name"));
    const QCommandLineOption picturesOption(QStringLiteral("pictures"), QStringLiteral("Pictures folder of a topic."),
                                            QStringLiteral("dir"));
    const QCommandLineOption tuneOption(QStringLiteral("tune"), QStringLiteral("Note sequence of the music."),
                                        QStringLiteral("file"));
    // The music mode refuses a tune whose computed length differs from this value by more than
    // 0.01 s.
    const QCommandLineOption secondsOption(QStringLiteral("seconds"), QStringLiteral("Length of the music loop."),
                                           QStringLiteral("s"), QStringLiteral("52.2"));
    const QCommandLineOption festivalOption(QStringLiteral("festival"), QStringLiteral("festival program."),
                                            QStringLiteral("path"), QStringLiteral("festival"));
    const QCommandLineOption voiceOption(QStringLiteral("voice"), QStringLiteral("festival voice."),
                                         QStringLiteral("name"), QStringLiteral("voice_lp_diphone"));
    const QCommandLineOption soxOption(QStringLiteral("sox"), QStringLiteral("sox program."), QStringLiteral("path"),
                                       QStringLiteral("sox"));
    const QCommandLineOption fluidOption(QStringLiteral("fluidsynth"), QStringLiteral("fluidsynth program."),
                                         QStringLiteral("path"), QStringLiteral("fluidsynth"));
    const QCommandLineOption fontOption(QStringLiteral("soundfont"), QStringLiteral("General MIDI sound font."),
                                        QStringLiteral("sf2"), QStringLiteral("/usr/share/sounds/sf2/FluidR3_GM.sf2"));
    const QCommandLineOption lexiconOption(QStringLiteral("lexicon"),
                                           QStringLiteral("The project's pronunciations for the voice."),
                                           QStringLiteral("file"));
    cli.addOptions({lexiconOption, artOption, outOption, fluentOption, openMojiOption, wordsOption, folderOption,
                    picturesOption, tuneOption, secondsOption, festivalOption, voiceOption, soxOption, fluidOption,
                    fontOption});
    // process() prints help or an unknown-option error and exits by itself.
    cli.process(app);

    const QStringList args = cli.positionalArguments();
    if (args.isEmpty())
        return fail(QStringLiteral("no mode given; see --help"));
    const QString mode = args[0];
    // Whatever follows the mode is read as recipe files by check, pictures, artwork and sheet; the
    // other modes ignore it.
    const QStringList files = args.mid(1);
    const QString out = cli.value(outOption);
    // Every mode gets the same tool settings from the options or their defaults, whether it runs
    // external programs or not.
    Tools tools;
    tools.festival = cli.value(festivalOption);
    tools.voice = cli.value(voiceOption);
    tools.sox = cli.value(soxOption);
    tools.fluidsynth = cli.value(fluidOption);
    tools.soundFont = cli.value(fontOption);
    tools.lexicon = cli.value(lexiconOption);
    // The library only stores folder names at construction; SVGs are looked up and parsed when an
    // emoji is first needed.
    const EmojiLibrary library(cli.value(fluentOption), cli.value(openMojiOption), cli.value(artOption));
    const PictureRenderer renderer(library);
    QString error;

    if (mode == u"check") {
        QStringList errors;
        // check keeps going after a bad file, so one run reports every broken recipe; it exits
        // with 1 if any failed.
        for (const QString& file : files) {
            TopicRecipes topic;
            if (!loadRecipes(file, topic, library, error))
                errors << error;
        }
        if (!errors.isEmpty())
            return fail(errors.join(u'\n'));
        return 0;
    }
    if (mode == u"pictures") {
        if (files.size() != 1 || out.isEmpty())
            return fail(QStringLiteral("pictures needs one recipe file and --out"));
        TopicRecipes topic;
        if (!loadRecipes(files[0], topic, library, error))
            return fail(error);
        // The recipe's base name is both the topic folder and the prefix of every picture:
        // "food.txt" gives "food".
        const QString folder = QFileInfo(files[0]).completeBaseName();
        QDir().mkpath(out);
        for (const PictureRecipe& recipe : topic.pictures) {
            // arg(out, folder) fills %1 and %2, then arg(number) fills %3; out "pics", folder
            // "food" and number 3 give "pics/food3".
            const QString stem = QStringLiteral("%1/%2%3").arg(out, folder).arg(recipe.number);
            for (const int scale : {1, sharpScale})
                if (!saveJpeg(renderer.render(recipe, topicPictureSize * scale),
                              scaledFileName(stem + QStringLiteral(".jpg"), scale), error) ||
                    !saveJpeg(renderer.render(recipe, boardPictureSize * scale),
                              scaledFileName(stem + QStringLiteral("a.jpg"), scale), error))
                    return fail(error);
        }
        return 0;
    }
    if (mode == u"speak") {
        TopicWords topic;
        const QString folder = cli.value(folderOption);
        if (out.isEmpty() || !wordsOf(cli.value(wordsOption), folder, topic, error))
            return fail(error.isEmpty() ? QStringLiteral("speak needs --words, --folder and --out") : error);
        QList<Utterance> utterances;
        // Word n of the topic is written to OUT/FOLDERn.wav, numbered by its position in the word
        // list.
        for (qsizetype n = 0; n < topic.words.size(); ++n)
            utterances.append({topic.words[n], QStringLiteral("%1/%2%3.wav").arg(out, folder).arg(n)});
        return speak(tools, utterances, error) ? 0 : fail(error);
    }
    if (mode == u"phones") {
        QList<TopicWords> topics;
        // Every topic's words go into one list, so listPhones runs once over the whole file.
        if (!readWordFile(cli.value(wordsOption), topics, error))
            return fail(error);
        QStringList items;
        for (const TopicWords& topic : topics)
            items << topic.words;
        QList<SpokenText> spoken;
        if (!listPhones(tools, items, spoken, error))
            return fail(error);
        // spoken is read at the same index as items, one entry per item.
        for (qsizetype i = 0; i < items.size(); ++i) {
            QStringList phones;
            for (const SpokenWord& word : spoken[i].words)
                phones << word.phones.join(u' ');
            // Prints one tab-separated line per item: the text, the text marked as the voice
            // stresses it, and each word's phones joined by spaces, with " / " between words.
            std::printf("%s\t%s\t%s\n", qPrintable(items[i]), qPrintable(markedAsSpoken(items[i], spoken[i].words)),
                        qPrintable(phones.join(QStringLiteral(" / "))));
        }
        return 0;
    }
    if (mode == u"voices") {
        QList<TopicWords> topics;
        if (out.isEmpty() || !readWordFile(cli.value(wordsOption), topics, error))
            return fail(error.isEmpty() ? QStringLiteral("voices needs --words and --out") : error);
        const QString only = cli.value(folderOption);
        // The sounds go to a temporary folder that is removed when temp goes out of scope; only
        // the PNG sheets end up in out.
        QTemporaryDir temp;
        QDir().mkpath(out);
        // Totals across all topics for the summary line: the words said, the sum of
        // mainVowelLongest, and the count of words whose pitch peak lies in the stressed syllable.
        int words = 0, longest = 0, peaks = 0;
        for (const TopicWords& topic : topics) {
            if (!only.isEmpty() && topic.folder != only)
                continue;
            QList<Utterance> utterances;
            for (qsizetype n = 0; n < topic.words.size(); ++n)
                utterances.append({topic.words[n], temp.filePath(QStringLiteral("%1%2.wav").arg(topic.folder).arg(n))});
            QList<SpokenText> said;
            QList<TrimPoints> trims;
            // said and trims get one entry per utterance, in the same order, and are indexed by n
            // below.
            if (!speak(tools, utterances, error, &said, &trims))
                return fail(error);
            QList<WordVoice> voices;
            for (qsizetype n = 0; n < utterances.size(); ++n) {
                // The two empty slots are filled below, from the written sound file and its pitch
                // track.
                WordVoice voice{utterances[n].text, {}, said[n], {}, trims[n]};
                if (!readWav(utterances[n].outPath, voice.pcm, error))
                    return fail(error);
                voice.track = trackPitch(voice.pcm);
                const WaveAccent accent = measureWaveAccent(voice.said, voice.track);
                const QString problem = accentProblem(voice.said);
                ++words;
                longest += mainVowelLongest(voice.said);
                peaks += accent.peakInStressedSyllable;
                // Only words with an accent problem or a misplaced pitch peak are printed; the
                // note in brackets is added only for the pitch case.
                if (!problem.isEmpty() || !accent.peakInStressedSyllable)
                    std::printf("%s: %s%s\n", qPrintable(voice.text), qPrintable(problem),
                                accent.peakInStressedSyllable
                                    ? ""
                                    : " (pitch peak of the sound outside the stressed syllable)");
                voices << voice;
            }
            // Each topic gets its own sheet, OUT/FOLDER.png.
            const QString sheet = QDir(out).filePath(topic.folder + QStringLiteral(".png"));
            if (!voiceSheet(topic.title, voices).save(sheet, "png"))
                return fail(QStringLiteral("%1: cannot write").arg(sheet));
        }
        std::printf("%d words; stressed vowel the longest: %d; pitch peak of the sound in the stressed syllable: %d\n",
                    words, longest, peaks);
        return 0;
    }
    if (mode == u"alphabet") {
        if (out.isEmpty())
            return fail(QStringLiteral("alphabet needs --out"));
        QList<Utterance> utterances;
        const QStringList& names = italianLetterNames();
        // Letter i goes to AlphabetN.wav with N = 65 + i, the ASCII code of the capital letter:
        // the first name becomes Alphabet65.wav and the twenty-sixth Alphabet90.wav.
        for (int i = 0; i < 26; ++i)
            utterances.append({names[i], QStringLiteral("%1/Alphabet%2.wav").arg(out).arg(65 + i)});
        return speak(tools, utterances, error) ? 0 : fail(error);
    }
    if (mode == u"effects") {
        if (out.isEmpty())
            return fail(QStringLiteral("effects needs --out"));
        return makeEffects(tools, out, error) ? 0 : fail(error);
    }
    if (mode == u"music") {
        QFile file(cli.value(tuneOption));
        if (out.isEmpty() || !file.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("music needs a readable --tune and --out"));
        Tune tune;
        if (!parseTune(file.fileName(), QString::fromUtf8(file.readAll()), tune, error))
            return fail(error);
        const double seconds = cli.value(secondsOption).toDouble();
        // The loop must match the length computed from the tune within 0.01 s. Otherwise both
        // values are reported and nothing is rendered.
        if (std::abs(tuneSeconds(tune) - seconds) > 0.01)
            return fail(QStringLiteral("%1: the tune lasts %2 s, the loop %3 s")
                            .arg(file.fileName())
                            .arg(tuneSeconds(tune))
                            .arg(seconds));
        // Only the folder that will hold the output file is created; mkpath also succeeds when it
        // already exists.
        if (!QDir().mkpath(QFileInfo(out).absolutePath()))
            return fail(QStringLiteral("cannot make the folder of %1").arg(out));
        return renderMusic(tools, tune, out, seconds, error) ? 0 : fail(error);
    }
    // Unlike check, artwork stops at the first bad recipe. With no recipe files it gets an empty
    // topic list.
    if (mode == u"artwork") {
        if (out.isEmpty())
            return fail(QStringLiteral("artwork needs --out"));
        QList<TopicRecipes> topics;
        for (const QString& file : files) {
            TopicRecipes topic;
            if (!loadRecipes(file, topic, library, error))
                return fail(error);
            topics << topic;
        }
        return makeArtwork(renderer, topics, out, error) ? 0 : fail(error);
    }
    if (mode == u"icons") {
        if (out.isEmpty())
            return fail(QStringLiteral("icons needs --out"));
        return makeIcons(QStringLiteral("rerozivevo"), out, error) ? 0 : fail(error);
    }
    // A topic missing from the word file, or a word file that cannot be read, does not stop the
    // sheet. It is drawn with a placeholder title and an empty word list, since wordsOf assigns
    // topic only on success.
    if (mode == u"sheet") {
        if (files.size() != 1 || out.isEmpty())
            return fail(QStringLiteral("sheet needs one recipe file and --out"));
        const QString folder = QFileInfo(files[0]).completeBaseName();
        TopicWords topic;
        topic.folder = folder;
        if (!wordsOf(cli.value(wordsOption), folder, topic, error))
            topic.title = QStringLiteral("(not in the word file)");
        QDir().mkpath(QFileInfo(out).path());
        const QImage sheet = contactSheet(topic.title, folder, topic.words, cli.value(picturesOption));
        return sheet.save(out, "png") ? 0 : fail(QStringLiteral("%1: cannot write").arg(out));
    }
    // Reached by any first argument that matches none of the modes above.
    return fail(QStringLiteral("unknown mode \"%1\"").arg(mode));
}

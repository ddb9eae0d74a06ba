/*
 * Parses a topic's picture recipe file, where each line gives a word number, a verb and that
 * verb's arguments, into one PictureRecipe per word. parse walks the lines and hands each trimmed
 * one to parseLine. parseLine tokenizes it, strips an optional trailing background, looks the verb
 * up in verbTable and checks the arguments with that verb's rules, writing into the recipe's
 * fields. Errors are gathered as file:line messages instead of stopping, and parse then reports
 * every word number left without a recipe. The static keyword lists and part table feed both the
 * checks and the "one of:" lists in the messages.
 */
#include "recipe.h"

#include <QHash>
#include <QRegularExpression>

namespace rz::assets {

namespace {

// The spelling of a verb in recipe files, paired with its enum value.
struct VerbInfo {
    const char* name;
    Verb verb;
};

// The one mapping between spellings and verbs: parseLine searches it by name and verbName by
// value. Each name appears once, so a lookup matches at most one row.
constexpr VerbInfo verbTable[] = {
    {"emoji", Verb::Emoji},     {"swatch", Verb::Swatch}, {"shape", Verb::Shape},       {"count", Verb::Count},
    {"numeral", Verb::Numeral}, {"clock", Verb::Clock},   {"calendar", Verb::Calendar}, {"arrow", Verb::Arrow},
    {"compass", Verb::Compass}, {"place", Verb::Place},   {"badge", Verb::Badge},       {"highlight", Verb::Highlight},
    {"pair", Verb::Pair},       {"scene", Verb::Scene},   {"shop", Verb::Shop},
};

const QHash<QString, QStringList>& partTable()
{
    // Keyed by the whole named in a highlight line. partsOf returns an empty list for a missing
    // key, and highlight then refuses every part.
    static const QHash<QString, QStringList> table = {
        {"car",
         {"wheel", "door", "steering-wheel", "boot", "bonnet", "headlight", "windscreen", "seat", "engine", "roof",
          "bumper", "mirror"}},
        {"body",
         {"head", "neck", "arm", "leg", "hand", "foot", "knee", "shoulder", "back", "belly", "finger", "elbow",
          "chest"}},
        {"head", {"eye", "ear", "nose", "mouth", "hair", "teeth", "chin", "cheek", "forehead", "eyebrow", "neck"}},
        {"family",
         {"mother", "father", "sister", "brother", "grandmother", "grandfather", "son", "daughter", "baby", "uncle",
          "aunt", "cousin", "parents", "grandparents", "children"}},
        {"house",
         {"door", "window", "roof", "chimney", "garden", "garage", "wall", "balcony", "stairs", "fence", "gate"}},
    };
    return table;
}

bool parseColour(const QString& text, QColor& colour)
{
    // Only "#" plus exactly six hex digits passes, so "#fff" or "red", which QColor::fromString
    // could accept, are refused here.
    static const QRegularExpression pattern(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    if (!pattern.match(text).hasMatch())
        return false;
    colour = QColor::fromString(text);
    return colour.isValid();
}

// Three forms are accepted: an "om:" code of upper-case hex groups joined by hyphens, stored
// without its prefix and flagged true; an "art:" drawing name, stored whole; or a quoted
// lower-case name, stored as written. On failure ref is untouched and error holds the message.
bool parseEmoji(const QString& text, bool quoted, EmojiRef& ref, QString& error)
{
    static const QRegularExpression openMojiCode(QStringLiteral("^om:([0-9A-F]{4,6}(-[0-9A-F]{4,6})*)$"));
    static const QRegularExpression fluentName(QStringLiteral("^[a-z0-9][a-z0-9 '’.:&()!#*-]*$"));
    if (text.startsWith(QStringLiteral("om:"))) {
        const auto match = openMojiCode.match(text);
        if (!match.hasMatch()) {
            error = QStringLiteral("bad OpenMoji code \"%1\" (expected om:HEX-HEX...)").arg(text);
            return false;
        }
        ref = {match.captured(1), true};
        return true;
    }
    if (text.startsWith(QStringLiteral("art:"))) {
        // One of the project's own drawings, assets/art/<name>.svg.
        static const QRegularExpression drawingName(QStringLiteral("^art:[a-z0-9]+(-[a-z0-9]+)*$"));
        if (!drawingName.match(text).hasMatch()) {
            error = QStringLiteral("bad drawing name \"%1\" (expected art:lower-case-name)").arg(text);
            return false;
        }
        ref = {text, false};
        return true;
    }
    // The prefixed forms may be bare, but a plain name is accepted only when it was quoted in the
    // line.
    if (!quoted) {
        error = QStringLiteral("emoji name \"%1\" must be written in double quotes").arg(text);
        return false;
    }
    // The first character must be a lower-case letter or digit, which also rules out a leading
    // space; a trailing space or a double space is refused separately.
    if (!fluentName.match(text).hasMatch() || text.endsWith(u' ') || text.contains(QStringLiteral("  "))) {
        error = QStringLiteral("bad emoji name \"%1\" (lower-case Fluent name expected)").arg(text);
        return false;
    }
    ref = {text, false};
    return true;
}

bool parseCount(const QString& text, int low, int high, int& value)
{
    // At most three digits, so toInt cannot overflow; "007" is read as 7. Both bounds are
    // inclusive.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,3}$"));
    if (!digits.match(text).hasMatch())
        return false;
    value = text.toInt();
    return value >= low && value <= high;
}

}  // namespace

QString verbName(Verb verb)
{
    // Returns an empty string for a value with no row in the table.
    for (const auto& info : verbTable)
        if (info.verb == verb)
            return QString::fromLatin1(info.name);
    return {};
}

const QStringList& RecipeParser::shapes()
{
    static const QStringList list = {"circle",  "square",  "triangle", "rectangle", "oval",     "star",
                                     "heart",   "diamond", "cube",     "sphere",    "cone",     "cylinder",
                                     "pyramid", "hexagon", "pentagon", "cross",     "crescent", "arrow"};
    return list;
}

const QStringList& RecipeParser::arrows()
{
    static const QStringList list = {"up",        "down",       "left",     "right", "up-left",   "up-right",
                                     "down-left", "down-right", "straight", "back",  "turn-left", "turn-right"};
    return list;
}

const QStringList& RecipeParser::compassPoints()
{
    static const QStringList list = {"N", "S", "E", "W", "NE", "NW", "SE", "SW"};
    return list;
}

const QStringList& RecipeParser::placeRelations()
{
    static const QStringList list = {"on",     "under",   "in",    "beside",  "in-front",
                                     "behind", "between", "above", "next-to", "out"};
    return list;
}

const QStringList& RecipeParser::wholes()
{
    static const QStringList list = {"car", "body", "head", "family", "house"};
    return list;
}

QStringList RecipeParser::partsOf(const QString& whole)
{
    return partTable().value(whole);
}

// Example: 0 emoji "red apple" gives tokens [0, emoji, red apple] with quoted [false, false,
// true]; the two lists always stay the same length. "" gives an empty quoted token. It returns
// false on an unclosed quote, on a quote glued to following text, or on a quote inside a bare
// word, and tokens may then hold a partial list.
bool RecipeParser::tokenize(const QString& line, QStringList& tokens, QList<bool>& quoted)
{
    tokens.clear();
    quoted.clear();
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (i < n) {
        if (line[i].isSpace()) {
            ++i;
            continue;
        }
        if (line[i] == u'"') {
            const qsizetype end = line.indexOf(u'"', i + 1);
            if (end < 0)
                return false;
            tokens << line.mid(i + 1, end - i - 1);
            quoted << true;
            i = end + 1;
            if (i < n && !line[i].isSpace())
                return false;  // "a"b is a typo, not two words
            continue;
        }
        qsizetype end = i;
        while (end < n && !line[end].isSpace()) {
            // A quote inside a bare word, as in a"b, is refused like an unclosed one.
            if (line[end] == u'"')
                return false;
            ++end;
        }
        tokens << line.mid(i, end - i);
        quoted << false;
        i = end;
    }
    return true;
}

// Returns an empty string on success, or the message. On failure out may already hold some fields,
// so callers must drop it.
QString RecipeParser::parseLine(const QString& line, PictureRecipe& out)
{
    QStringList tokens;
    QList<bool> quoted;
    if (!tokenize(line, tokens, quoted))
        return QStringLiteral("unbalanced double quote");

    static const QRegularExpression wordNumber(QStringLiteral("^[0-9]+$"));
    // The first token must be bare digits; toInt below can still fail for a digit string too long
    // for an int, which numberOk catches.
    if (tokens.isEmpty() || quoted[0] || !wordNumber.match(tokens[0]).hasMatch())
        return QStringLiteral("line must start with a word number 0..8");
    bool numberOk = false;
    out.number = tokens[0].toInt(&numberOk);
    if (!numberOk || out.number < 0 || out.number >= wordsPerTopic)
        return QStringLiteral("word number %1 is out of range 0..8").arg(tokens[0]);
    if (tokens.size() < 2)
        return QStringLiteral("missing verb after the word number");

    // A trailing "bg #RRGGBB" applies to every verb.
    if (tokens.size() >= 2 && !quoted[tokens.size() - 2] && tokens[tokens.size() - 2] == u"bg") {
        QColor bg;
        if (quoted.last() || !parseColour(tokens.last(), bg))
            return QStringLiteral("bad background colour \"%1\" (expected #RRGGBB)").arg(tokens.last());
        out.background = bg;
        tokens.resize(tokens.size() - 2);
        quoted.resize(quoted.size() - 2);
    }
    // Any other bare "bg" is an error; a quoted "bg" passes as an ordinary token.
    for (qsizetype i = 1; i < tokens.size(); ++i)
        if (!quoted[i] && tokens[i] == u"bg")
            return QStringLiteral("\"bg\" must be followed by one colour at the end of the line");
    // "0 bg #FFFFFF" has no verb left once the background is removed.
    if (tokens.size() < 2)
        return QStringLiteral("missing verb after the word number");

    const QString verb = tokens[1];
    bool known = false;
    for (const auto& info : verbTable)
        if (verb == QLatin1String(info.name)) {
            out.verb = info.verb;
            known = true;
        }
    // A quoted verb is refused even when it is spelled correctly.
    if (!known || quoted[1])
        return QStringLiteral("unknown verb \"%1\"").arg(verb);

    const QStringList args = tokens.mid(2);
    const QList<bool> argQuoted = quoted.mid(2);
    // Checks the argument count against an inclusive range, and gives the verb's usage on a
    // mismatch.
    auto expectArgs = [&](qsizetype low, qsizetype high, const char* usage) -> QString {
        if (args.size() < low || args.size() > high)
            return QStringLiteral("%1 expects: %2").arg(verb, QLatin1String(usage));
        return {};
    };
    // Appends to out.emoji in call order, so the stored emoji follow the order of the arguments.
    auto emojiAt = [&](qsizetype i) -> QString {
        EmojiRef ref;
        QString error;
        if (!parseEmoji(args[i], argQuoted[i], ref, error))
            return error;
        out.emoji << ref;
        return {};
    };
    // Every verb stores at most one keyword in out.keyword: the shape, direction, compass point,
    // place relation, whole or side.
    auto keywordAt = [&](qsizetype i, const QStringList& allowed, const char* what) -> QString {
        if (argQuoted[i] || !allowed.contains(args[i]))
            return QStringLiteral("unknown %1 \"%2\" (one of: %3)")
                .arg(QLatin1String(what), args[i], allowed.join(u' '));
        out.keyword = args[i];
        return {};
    };
    // Parses directly into out.colour, so a later call would overwrite an earlier one.
    auto colourAt = [&](qsizetype i) -> QString {
        if (argQuoted[i] || !parseColour(args[i], out.colour))
            return QStringLiteral("bad colour \"%1\" (expected #RRGGBB)").arg(args[i]);
        return {};
    };

    QString error;
    switch (out.verb) {
        case Verb::Emoji:
            // Each check assigns error and returns it when it is not empty; this pattern repeats
            // for every verb.
            if (!(error = expectArgs(1, 1, "emoji \"<name>\"")).isEmpty())
                return error;
            return emojiAt(0);
        case Verb::Swatch:
            if (!(error = expectArgs(1, 1, "swatch #RRGGBB")).isEmpty())
                return error;
            return colourAt(0);
        case Verb::Shape:
            if (!(error = expectArgs(2, 2, "shape <name> #RRGGBB")).isEmpty())
                return error;
            if (!(error = keywordAt(0, shapes(), "shape")).isEmpty())
                return error;
            return colourAt(1);
        case Verb::Count:
            if (!(error = expectArgs(2, 2, "count <1..20> \"<emoji>\"")).isEmpty())
                return error;
            // Count takes 1..20 copies, stored in out.amount.
            if (argQuoted[0] || !parseCount(args[0], 1, 20, out.amount))
                return QStringLiteral("bad count \"%1\" (expected 1..20)").arg(args[0]);
            return emojiAt(1);
        case Verb::Numeral: {
            if (!(error = expectArgs(1, 1, "numeral <digits>")).isEmpty())
                return error;
            // Either up to nine plain digits, or groups of three after a first group of 1–3 digits
            // that does not start with 0: "1.000" and "12.345.678" pass, "0.100" and "1.00" fail,
            // and "007" passes as plain digits.
            static const QRegularExpression numeral(QStringLiteral("^(?:[0-9]{1,9}|[1-9][0-9]{0,2}(?:\\.[0-9]{3})+)$"));
            if (argQuoted[0] || !numeral.match(args[0]).hasMatch())
                return QStringLiteral("bad numeral \"%1\" (digits, optionally grouped by dots)").arg(args[0]);
            out.digits = args[0];
            return {};
        }
        case Verb::Clock: {
            if (!(error = expectArgs(1, 2, "clock <hh:mm> [\"<emoji>\"]")).isEmpty())
                return error;
            // An emoji beside the face tells the hours apart that the hands cannot (noon, midnight).
            if (args.size() == 2 && !(error = emojiAt(1)).isEmpty())
                return error;
            // The emoji is checked before the time, so a bad emoji is reported first. "7:05" is
            // accepted with a one-digit hour; "7:5" and "24:00" are refused.
            static const QRegularExpression clock(QStringLiteral("^([0-9]{1,2}):([0-9]{2})$"));
            const auto match = clock.match(args[0]);
            // No match gives -1, which the range test below refuses.
            const int hour = match.hasMatch() ? match.captured(1).toInt() : -1;
            const int minute = match.hasMatch() ? match.captured(2).toInt() : -1;
            if (argQuoted[0] || hour < 0 || hour > 23 || minute < 0 || minute > 59)
                return QStringLiteral("bad clock time \"%1\" (expected hh:mm, 00:00..23:59)").arg(args[0]);
            out.time = QTime(hour, minute);
            return {};
        }
        case Verb::Calendar:
            if (!(error = expectArgs(1, 1, "calendar <month 1..12>")).isEmpty())
                return error;
            // The month reuses out.amount, which count uses for its number of copies.
            if (argQuoted[0] || !parseCount(args[0], 1, 12, out.amount))
                return QStringLiteral("bad month \"%1\" (expected 1..12)").arg(args[0]);
            return {};
        case Verb::Arrow:
            if (!(error = expectArgs(1, 1, "arrow <direction>")).isEmpty())
                return error;
            return keywordAt(0, arrows(), "direction");
        case Verb::Compass:
            if (!(error = expectArgs(1, 1, "compass <point>")).isEmpty())
                return error;
            return keywordAt(0, compassPoints(), "compass point");
        case Verb::Place:
            if (!(error = expectArgs(2, 2, "place <relation> \"<emoji>\"")).isEmpty())
                return error;
            if (!(error = keywordAt(0, placeRelations(), "place relation")).isEmpty())
                return error;
            return emojiAt(1);
        case Verb::Badge:
            if (!(error = expectArgs(2, 2, "badge \"<main emoji>\" \"<badge emoji>\"")).isEmpty())
                return error;
            if (!(error = emojiAt(0)).isEmpty())
                return error;
            return emojiAt(1);
        case Verb::Highlight: {
            if (!(error = expectArgs(2, 2, "highlight <whole> <part>")).isEmpty())
                return error;
            if (!(error = keywordAt(0, wholes(), "whole")).isEmpty())
                return error;
            // The allowed parts depend on the whole: "highlight car wheel" passes, "highlight head
            // wheel" does not.
            const QStringList parts = partsOf(out.keyword);
            if (argQuoted[1] || !parts.contains(args[1]))
                return QStringLiteral("unknown part \"%1\" of %2 (one of: %3)")
                    .arg(args[1], out.keyword, parts.join(u' '));
            out.part = args[1];
            return {};
        }
        case Verb::Pair:
            if (!(error = expectArgs(3, 3, "pair \"<emoji>\" \"<emoji>\" <left|right>")).isEmpty())
                return error;
            if (!(error = emojiAt(0)).isEmpty() || !(error = emojiAt(1)).isEmpty())
                return error;
            return keywordAt(2, {"left", "right"}, "side");
        case Verb::Shop:
            // A shop front with its goods in the window, under an awning of the colour.
            if (!(error = expectArgs(2, 2, "shop \"<goods emoji>\" #RRGGBB")).isEmpty())
                return error;
            if (!(error = emojiAt(0)).isEmpty())
                return error;
            return colourAt(1);
        case Verb::Scene:
            if (!(error = expectArgs(2, 3, "scene \"<emoji>\" \"<emoji>\" [\"<emoji>\"]")).isEmpty())
                return error;
            // Two or three emoji, stored in argument order.
            for (qsizetype i = 0; i < args.size(); ++i)
                if (!(error = emojiAt(i)).isEmpty())
                    return error;
            return {};
    }
    // Reached only for a Verb value that has no case above.
    return QStringLiteral("unknown verb \"%1\"").arg(verb);
}

// Never stops early: every line is parsed, and the topic keeps each valid recipe alongside all
// errors found.
ParseResult RecipeParser::parse(const QString& fileName, const QString& text)
{
    ParseResult result;
    result.topic.fileName = fileName;
    // Value-initialized to all false; it marks the word numbers that already have a recipe.
    std::array<bool, wordsPerTopic> seen{};
    const QStringList lines = text.split(u'\n');
    int lineNumber = 0;
    for (QString line : lines) {
        ++lineNumber;
        // Drops the carriage return of a CRLF line end, so such files parse like LF ones.
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QString trimmed = line.trimmed();
        // Only a line whose first non-blank character is "#" is a comment; a "#" later in a line
        // is kept, as colours need it.
        if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
            continue;
        PictureRecipe recipe;
        recipe.line = lineNumber;
        const QString error = parseLine(trimmed, recipe);
        if (!error.isEmpty()) {
            result.errors << QStringLiteral("%1:%2: %3").arg(fileName).arg(lineNumber).arg(error);
            continue;
        }
        // The first recipe for a number is kept, and each later one is reported along with the
        // line of the first.
        if (seen[recipe.number]) {
            result.errors << QStringLiteral("%1:%2: word %3 already has a recipe on line %4")
                                 .arg(fileName)
                                 .arg(lineNumber)
                                 .arg(recipe.number)
                                 .arg(result.topic.pictures[recipe.number].line);
            continue;
        }
        seen[recipe.number] = true;
        result.topic.pictures[recipe.number] = recipe;
    }
    // The last line of a file ending in a line break is empty; point at the last real one.
    const int lastLine = (text.endsWith(u'\n') ? lineNumber - 1 : lineNumber);
    for (int n = 0; n < wordsPerTopic; ++n)
        if (!seen[n])
            result.errors << QStringLiteral("%1:%2: word %3 has no recipe").arg(fileName).arg(qMax(lastLine, 1)).arg(n);
    return result;
}

}  // namespace rz::assets

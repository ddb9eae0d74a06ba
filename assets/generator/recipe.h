#pragma once

// Picture recipes: one line per word of a topic, saying what its picture shows.
//
//   <n> <verb> <arguments...> [bg #RRGGBB]
//
// The parser only checks the text; whether a named emoji exists is checked by the
// emoji library when the pictures are drawn.

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

#include <array>
#include <optional>

namespace rz::assets {

enum class Verb {
    Emoji,
    Swatch,
    Shape,
    Count,
    Numeral,
    Clock,
    Calendar,
    Arrow,
    Compass,
    Place,
    Badge,
    Highlight,
    Pair,
    Scene,
    Shop,
};

// An emoji named by its Fluent name ("red apple") or by an OpenMoji code ("om:1F1EE-1F1F9").
struct EmojiRef {
    QString name;  // Fluent name in lower case, or the OpenMoji code without "om:"
    bool openMoji = false;

    bool operator==(const EmojiRef&) const = default;
};

struct PictureRecipe {
    int number = -1;
    Verb verb = Verb::Emoji;
    QList<EmojiRef> emoji;  // emoji, count, place, badge, pair, scene
    QString keyword;        // shape, arrow, compass point, place relation, whole, pair side
    QString part;           // highlight: the part of the whole
    QColor colour;          // swatch, shape
    int amount = 0;         // count: copies; calendar: month
    QString digits;         // numeral, as written (may hold thousands dots)
    QTime time;             // clock
    std::optional<QColor> background;
    int line = 0;  // line number in the recipe file, for messages
};

struct TopicRecipes {
    QString fileName;
    std::array<PictureRecipe, 9> pictures;
};

struct ParseResult {
    TopicRecipes topic;
    QStringList errors;  // each "file:line: message"

    bool ok() const { return errors.isEmpty(); }
};

class RecipeParser {
public:
    static constexpr int wordsPerTopic = 9;

    // fileName is only used in messages.
    static ParseResult parse(const QString& fileName, const QString& text);

    // Parses one recipe line (without its word number check across the file).
    // Returns an error message without location, or an empty string.
    static QString parseLine(const QString& line, PictureRecipe& out);

    // Splits a line into words; a double-quoted word may hold blanks.
    // Returns false on an unterminated quote.
    static bool tokenize(const QString& line, QStringList& tokens, QList<bool>& quoted);

    static const QStringList& shapes();
    static const QStringList& arrows();
    static const QStringList& compassPoints();
    static const QStringList& placeRelations();
    static const QStringList& wholes();
    static QStringList partsOf(const QString& whole);
};

QString verbName(Verb verb);

}  // namespace rz::assets

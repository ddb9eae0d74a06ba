/*
 * Draws a random built-in topic and loads it, and shortens topic titles so that they can be shown
 * as clues.
 */
#include "random_topic.h"

#include "shell/app.h"
#include "vocabulary/get_words.h"
#include "vocabulary/topic_loader.h"

namespace randomtopic {

int drawAndLoad(App& app, int avoid, QWidget* owner)
{
    AppState& state = app.state;
    // The flag is cleared before loading so that the word-media paths resolve into the built-in
    // topic's folders rather than beside a user file.
    state.userFileLoaded = false;
    app.random.reseed();
    int topic;
    do {
        topic = app.random.below(drawnTopicCount);
    } while (topic == avoid);
    state.topicTitle = topicTitle(topic);
    loadTopic(app, owner);
    return topic;
}

QString displayTitle(const QString& title)
{
    // chopped(4) drops the three-character part mark together with the space before it.
    for (const char* part : {"(1)", "(2)", "(3)", "(4)", "(5)"})
        if (title.endsWith(QLatin1String(part)))
            return title.chopped(4);
    // chopped(3) drops the space, the digit and the bracket, and the bracket is then put back.
    if (title.endsWith(QLatin1String(" 1)")) || title.endsWith(QLatin1String(" 2)")))
        return title.chopped(3) + QLatin1Char(')');
    if (title.startsWith(QLatin1String("I numeri")))
        return QStringLiteral("I numeri");
    return title;
}

}  // namespace randomtopic

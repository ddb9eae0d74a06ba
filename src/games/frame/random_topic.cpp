#include "random_topic.h"

#include "shell/app.h"
#include "vocabulary/get_words.h"
#include "vocabulary/topic_loader.h"

namespace randomtopic {

int drawAndLoad(App& app, int avoid, QWidget* owner)
{
    AppState& state = app.state;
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

}  // namespace randomtopic

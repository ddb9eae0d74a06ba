#pragma once

class App;
class QWidget;

// How the one-player games choose their topics: a built-in topic drawn at random, the last
// one ("l'Italia") and the user's own file never among them.
namespace randomtopic {

constexpr int drawnTopicCount = 78;

// Draws a topic index 0..77 from a freshly seeded sequence, again while it equals `avoid`
// (-1 avoids nothing), and loads that topic. Returns the index drawn. A topic that cannot be
// loaded has been reported by the loader and leaves `words` entry 0 empty.
int drawAndLoad(App& app, int avoid, QWidget* owner = nullptr);

}  // namespace randomtopic

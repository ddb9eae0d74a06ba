#pragma once

#include <QString>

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

// A topic's title as the clue of a drawn word: the part number of a topic in several parts is
// dropped, so "La frutta (1)" is "La frutta", "La casa (gli utensili 1)" is
// "La casa (gli utensili)" and every "I numeri ..." is "I numeri".
QString displayTitle(const QString& title);

}  // namespace randomtopic

#pragma once

#include "services.h"

// The program plays its sounds through a module of its own, loaded at the first sound: Qt
// Multimedia and the sound system's libraries behind it would otherwise be loaded, and cost
// their time, before the menu is on the screen. Only this header is shared by the two sides.

class SoundPlayer : public SoundOutput {
public:
    // Whether the sound of that file is playing now.
    virtual bool isPlaying(const QString& path) const = 0;
};

// The one function the module exports: it makes a player that the caller owns.
inline constexpr char soundModuleEntry[] = "rzCreateSoundPlayer";
using CreateSoundPlayer = SoundPlayer* (*)();

#pragma once

#include "speech.h"

#include <QString>
#include <QStringList>

#include <optional>

// A word's voice, kept as 16-bit PCM: what the games play without fail, whatever it was made
// from (an imported WAV, the synthesiser, the microphone).
using Voice = rz::assets::Pcm;

// The longest pronunciation the maker keeps; a longer file is surely not one word.
inline constexpr int maxVoiceSeconds = 30;

// Reads a WAV file of PCM (8, 16, 24 or 32 bit) or floating-point samples, 1 to 8 channels,
// and converts it to 16-bit PCM. Anything else gives nothing and a message in Italian.
std::optional<Voice> importWav(const QString& path, QString& error);
// The same from the bytes of a WAV file; `name` names it in the message.
std::optional<Voice> decodeWav(const QByteArray& bytes, const QString& name, QString& error);

// Writes the voice as a 16-bit PCM WAV file.
bool saveVoice(const Voice& voice, const QString& path, QString& error);

// The Italian synthesiser: festival with an Italian voice, and sox to trim its output.
struct Synthesiser {
    rz::assets::Tools tools;
    bool available = false;
    QString whyNot;  // when not available: what is missing, in English for the tool tip
};

// The voices festival's Italian packages install, the preferred first.
struct ItalianVoice {
    QString name;    // festival's command, e.g. "voice_lp_diphone"
    QString folder;  // the folder the package installs it in
};
const QList<ItalianVoice>& italianVoices();

// Looks for festival and sox on `searchPaths` (the PATH when empty) and for an Italian voice
// under `voicesFolder`.
Synthesiser findSynthesiser(const QStringList& searchPaths = {},
                            const QString& voicesFolder = QStringLiteral("/usr/share/festival/voices"));

// What became of words given to the synthesiser: one voice per word, or none and why in one
// Italian sentence, with the tools' own words as the detail.
struct SpokenWords {
    QList<Voice> voices;
    QString error;
    QString detail;
};

// Speaks each text with the synthesiser, in one run of festival (loading its voice takes
// longer than a word): festival and sox are started with argument lists, never through a
// shell, so no word can become a command.
SpokenWords synthesise(const Synthesiser& synthesiser, const QStringList& texts);

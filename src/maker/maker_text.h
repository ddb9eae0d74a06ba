/*
 * Holds user-facing strings as inline constants, so every file that includes the header shares one
 * definition of each. Captions are in Italian; tool tips are in English with a space at each end.
 */
#pragma once

#include <QString>

// The maker's captions, file filters and tool tips that more than one place shows.
namespace makerText {

inline const QString title = QStringLiteral("Crea un tema");
// Each extension is listed in lower and upper case so the filter also matches names written in
// capitals.
inline const QString pictureFilter = QStringLiteral(
    "Immagini (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.svg *.JPG *.JPEG *.PNG *.WEBP *.BMP *.GIF *.SVG)");
inline const QString wavFilter = QStringLiteral("Suoni WAV (*.wav *.WAV)");
inline const QString topicFilter = QStringLiteral("File di testo (*.txt)");

inline const QString dragHint = QStringLiteral("Trascina l'immagine per scegliere la parte che si vede.");
inline const QString dragTip = QStringLiteral(" Drag the picture to choose the part that shows ");
inline const QString noPicture = QStringLiteral("Nessuna immagine");

inline const QString record = QStringLiteral("Registra");
inline const QString recordTip = QStringLiteral(" Record the word ");
inline const QString stopRecording = QStringLiteral("Ferma");
inline const QString stopRecordingTip = QStringLiteral(" Stop recording ");

inline const QString voiceAll = QStringLiteral("Dai la voce a tutte");
inline const QString voiceAllTip = QStringLiteral(" Let the computer say every word that has no voice yet ");
inline const QString stopVoicing = QStringLiteral("Interrompi");
inline const QString stopVoicingTip = QStringLiteral(" Stop giving the words their voices ");
// Starts with a colon and ends with a space, so it reads as a tail added after another text.
inline const QString notPossibleHere = QStringLiteral(": not possible here. ");

inline const QString newWord = QStringLiteral("(nuova parola)");
inline const QString discardChanges = QStringLiteral("Le modifiche non salvate andranno perse. Continuare?");

}  // namespace makerText

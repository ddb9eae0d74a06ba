/*
 * Resolves where a word's picture and sound lie, by `userFileLoaded`: beside the user's file or in
 * the built-in topic's folders. It also loads pictures into labels, either stretched for board
 * squares or centred in the 3780 x 2730 frame, and sizes word labels. playWord stores the sound
 * path in `state.lastFilePath`, and playLastWordAgain replays whatever is stored there, so the two
 * share that field.
 */
#include "word_media.h"

#include "shell/app.h"
#include "toolkit/pictures.h"
#include "toolkit/twips.h"
#include "vocabulary/topic_loader.h"

#include <QLabel>

QString wordPicturePath(const AppState& state, int w)
{
    // A user topic maps word w through `pictureNumber`; a built-in topic uses w directly.
    return state.userFileLoaded ? userPicturePath(state, state.pictureNumber[w]) : topicPicturePath(state, w);
}

QString wordSoundPath(const AppState& state, int w)
{
    // A user topic maps word w through `soundNumber` to its sound file.
    return state.userFileLoaded ? userSoundPath(state, state.soundNumber[w]) : topicSoundName(state, w);
}

QString wordAlternatePicturePath(const AppState& state, int w)
{
    return state.userFileLoaded ? QString() : topicAlternatePicturePath(state, w);
}

void loadBoardPicture(QLabel* box, const AppState& state, int w)
{
    const QString alternate = wordAlternatePicturePath(state, w);
    // The alternate picture is tried only when there is one. If it cannot be read, the word's own
    // picture is tried. The square is named only when one of them loaded.
    const bool shown =
        (!alternate.isEmpty() && loadPicture(box, alternate)) || loadPicture(box, wordPicturePath(state, w));
    // a square or box uncovered: its word may be told
    if (shown)
        namePicture(box, state.words[w]);
}

void playWord(App& app, int w)
{
    app.state.lastFilePath = wordSoundPath(app.state, w);
    playLastWordAgain(app);
}

void playLastWordAgain(App& app)
{
    // A user topic's path is a full file path; a built-in topic's is a name handed to playEffect.
    if (app.state.userFileLoaded)
        app.sound.playSoundFile(app.state.lastFilePath);
    else
        app.sound.playEffect(app.state.lastFilePath);
}

int wordFontSize(int length, bool capitals)
{
    // Capitals step down sooner. For example, a 17-character word gets 20 points in capitals but
    // 22 in small letters; in capitals, 21 characters or more get 16.
    if (capitals)
        return length <= 15 ? 22 : length <= 20 ? 20 : 16;
    return length <= 18 ? 22 : length <= 22 ? 20 : 18;
}

bool showPictureCentred(QLabel* picture, const QString& path, QPoint frameOrigin)
{
    const bool shown = loadPicture(picture, path, true);
    const QRect r = twips::rect(picture);
    // Each axis is centred only when the picture is smaller than the frame. For example, a picture
    // 2780 twips wide with origin x 0 goes to left (3780 − 2780) / 2 = 500; a picture as wide or
    // wider keeps its x.
    const int left =
        r.width() < wordPictureFrameWidth ? frameOrigin.x() + (wordPictureFrameWidth - r.width()) / 2 : r.x();
    const int top =
        r.height() < wordPictureFrameHeight ? frameOrigin.y() + (wordPictureFrameHeight - r.height()) / 2 : r.y();
    twips::move(picture, left, top);
    return shown;
}

QString showWordAndPicture(const AppState& state, int w, QLabel* label, QLabel* picture, QPoint frameOrigin)
{
    // The font size follows the length of the form actually shown, capitals or not.
    const QString& word = state.capitalLetters ? state.wordsUpper[w] : state.words[w];
    QFont font = label->font();
    font.setPointSize(wordFontSize(word.size(), state.capitalLetters));
    label->setFont(font);
    label->setText(word);

    const QString path = wordPicturePath(state, w);
    if (showPictureCentred(picture, path, frameOrigin))
        namePicture(picture, word);  // the word stands beside it
    return path;
}

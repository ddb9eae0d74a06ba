#pragma once

#include "maker_services.h"
#include "topic_draft.h"

#include "shell/app_form.h"

#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

class QAction;
class QComboBox;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

// The 250 x 180 picture of a word, with the frame the teacher drags over a larger source.
class CropView : public QLabel {
    Q_OBJECT
public:
    explicit CropView(QWidget* parent);
    void showPicture(const QImage& source, CropPosition crop);
    void clearPicture();

signals:
    // The frame was dragged by this many shown pixels.
    void dragged(QPointF pixels);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPointF last_;
};

// "Crea un tema": the teacher's window for making a topic of their own, or editing one.
class TopicMaker : public AppForm {
    Q_OBJECT
public:
    TopicMaker(App& app, MakerServices& services);
    ~TopicMaker() override;

    QLineEdit* FolderBox;
    QPushButton* ChooseFolder;
    QLineEdit* NameBox;
    QPushButton* OpenTopic;
    QPushButton* NewTopic;
    QListWidget* WordList;
    QLabel* CountLabel;
    QPushButton* AddWord;
    QPushButton* RemoveWord;
    QPushButton* MoveUp;
    QPushButton* MoveDown;
    QComboBox* ArticleBox;
    QLineEdit* NounBox;
    QLabel* ArticleHint;
    CropView* Picture;
    QLabel* PictureHint;
    QPushButton* ChoosePicture;
    QPushButton* RecordVoice;
    QPushButton* ImportVoice;
    QPushButton* SynthesiseVoice;
    QPushButton* VoiceAll;
    QProgressBar* VoiceProgress;
    QPushButton* PlayVoice;
    QPushButton* RemoveVoice;
    QLabel* VoiceLabel;
    QPushButton* SaveTopic;
    QPushButton* Quit;
    QAction* UndoAction;  // Ctrl+Z
    QAction* RedoAction;  // Ctrl+Y, and Ctrl+Shift+Z

    const TopicDraft& draft() const { return draft_; }
    int currentWord() const { return current_; }
    bool unsavedChanges() const { return dirty_; }
    bool speaking() const { return speaking_; }

signals:
    // Synthesis has ended: every word given to it is answered, or the teacher cancelled.
    void voicingFinished();

protected:
    void unload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chooseFolder();
    void newTopic();
    void openTopic();
    void addWord();
    void removeWord();
    void moveWord(int by);
    void selectWord(int index);
    void nounEdited(const QString& text);
    void nounFinished();
    void articleChosen(int index);
    void choosePicture();
    // Gives the pictures, in their names' order, to word `first` and the ones after it.
    void assignPictures(QStringList paths, int first);
    // Pictures and WAV files dropped on word `index`.
    void dropFiles(const QStringList& paths, int index);
    void takeVoiceFile(const QString& path);
    void moveCrop(QPointF pixels);
    void recordClicked();
    void setRecording(bool recording);
    void importVoice();
    void synthesiseVoice();
    void voiceAllClicked();
    // Gives the next words waiting for a voice to the synthesiser.
    void speakNext();
    void spoken(const QList<QPair<int, QString>>& words, const SpokenWords& result);
    void voicingEnded();
    void playVoice();
    void removeVoice();
    void save();
    // Undo and redo: the draft as it was before each change. A run of typing in one box, or of
    // dragging one picture, is one change.
    enum class Change { Other, Naming, Typing, Dragging };
    void remember(Change change = Change::Other);
    void undo();
    void redo();
    void forgetChanges();
    void quit();

    // Shows the draft: the list, the counts and the current word.
    void showDraft();
    void showWord();
    void showArticleHint();
    void showVoice();
    void refreshListItem(int index);
    void setVoice(std::optional<Voice> voice);
    DraftWord* wordById(int id);
    void adopt(DraftWord& word);
    void reportDetailed(const QString& message, const QString& detail);
    bool mayDiscardChanges();
    DraftWord* word();
    void report(const QString& message);
    void tell(const QString& message);

    MakerServices& services_;
    TopicDraft draft_;
    // Words whose article the teacher picked: the maker no longer proposes one for them.
    QList<bool> articlePicked_;
    int current_ = -1;
    bool dirty_ = false;
    bool showing_ = false;    // filling controls, not the teacher typing
    QString openedWordFile_;  // the topic opened for editing, which saving may replace unasked
    QImage source_;           // the current word's picture source, decoded
    QString lastPictureFolder_;
    QTemporaryDir listening_;  // voices written out to be heard before saving
    int listened_ = 0;
    int lastId_ = 0;
    struct DraftState {
        TopicDraft draft;
        QList<bool> articlePicked;
        int current = -1;
    };
    DraftState state() const { return {draft_, articlePicked_, current_}; }
    void restore(DraftState state);
    QList<DraftState> undo_;
    QList<DraftState> redo_;
    Change lastChange_ = Change::Other;
    int lastChangeWord_ = -1;
    // Synthesis: the words waiting, by id, whether all are being voiced, how far, and the
    // failures to tell at the end; a new round makes late answers of a cancelled one stale.
    QList<int> toSpeak_;
    bool speaking_ = false;
    bool voicingAll_ = false;
    int voicedCount_ = 0;
    int singly_ = 0;
    int round_ = 0;
    QStringList failedWords_;
    QStringList failures_;
};

#pragma once

#include "crop_view.h"
#include "draft_editor.h"
#include "draft_history.h"
#include "maker_services.h"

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
class VoicingQueue;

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

    const TopicDraft& draft() const { return editor_.draft(); }
    int currentWord() const { return editor_.current(); }
    bool unsavedChanges() const { return editor_.dirty(); }
    bool speaking() const;

signals:
    // Synthesis has ended: every word given to it is answered, or the teacher cancelled.
    void voicingFinished();

protected:
    void unload() override;

private:
    // The controls, placed as the design has them.
    void buildTopicControls();
    void buildWordList();
    void buildWordControls();
    void buildVoiceControls();
    void connectControls();
    void connectVoicing();
    // Whose tool tip says why a button cannot work here.
    void disableUnavailable();

    void chooseFolder();
    void newTopic();
    void openTopic();
    void addWord();
    void removeWord();
    void moveWord(int by);
    void selectWord(int index);
    void nameEdited(const QString& name);
    void nounEdited(const QString& text);
    void nounFinished();
    void articleChosen(int index);
    void choosePicture();
    // Gives the pictures, in their names' order, to word `first` and the ones after it.
    void assignPictures(const QStringList& paths, int first);
    // Pictures and WAV files dropped on word `index`.
    void dropFiles(const QStringList& paths, int index);
    void takeVoiceFile(const QString& path);
    void moveCrop(QPointF pixels);
    void recordClicked();
    void recorded(int recordedWord, std::optional<Voice> voice, const QString& error);
    void setRecording(bool recording);
    void importVoice();
    void synthesiseVoice();
    void voiceAllClicked();
    void voiced(const QList<QPair<int, QString>>& words, const QList<Voice>& voices);
    void voicingEnded(const QStringList& failedWords, const QString& detail);
    void playVoice();
    void removeVoice();
    // Asks about voices made for an earlier spelling; false when the teacher keeps the draft.
    bool keepStaleVoices();
    void save();
    void tellSaved();
    void undo();
    void redo();
    void quit();

    // Shows the draft: the list, the counts and the current word.
    void showDraft();
    void showWord();
    void enableWordControls();
    void showWordText();
    void showArticleHint();
    void showVoice();
    void refreshListItem(int index);
    // The word's text, article and voice as shown after an edit in its own boxes.
    void showEditedWord();
    void readSource();
    void setVoice(std::optional<Voice> voice);
    void reportDetailed(const QString& message, const QString& detail);
    bool mayDiscardChanges();
    const DraftWord* word() const { return editor_.word(); }
    void report(const QString& message);
    void tell(const QString& message);

    MakerServices& services_;
    DraftEditor editor_;
    DraftHistory history_{editor_};
    VoicingQueue* voicing_;
    bool showing_ = false;    // filling controls, not the teacher typing
    QString openedWordFile_;  // the topic opened for editing, which saving may replace unasked
    QImage source_;           // the current word's picture source, decoded
    QString lastPictureFolder_;
    QTemporaryDir listening_;  // voices written out to be heard before saving
    int listened_ = 0;
};

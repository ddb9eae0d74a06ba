#pragma once

#include "maker_services.h"
#include "topic_draft.h"

#include "shell/app_form.h"

#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

class QComboBox;
class QLineEdit;
class QListWidget;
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

    QLineEdit* FolderBox;
    QPushButton* ChooseFolder;
    QLineEdit* NameBox;
    QPushButton* OpenTopic;
    QPushButton* NewTopic;
    QListWidget* WordList;
    QLabel* CountLabel;
    QPushButton* AddWord;
    QPushButton* RemoveWord;
    QComboBox* ArticleBox;
    QLineEdit* NounBox;
    QLabel* ArticleHint;
    CropView* Picture;
    QLabel* PictureHint;
    QPushButton* ChoosePicture;
    QPushButton* RecordVoice;
    QPushButton* ImportVoice;
    QPushButton* SynthesiseVoice;
    QPushButton* PlayVoice;
    QPushButton* RemoveVoice;
    QLabel* VoiceLabel;
    QPushButton* SaveTopic;
    QPushButton* Quit;

    const TopicDraft& draft() const { return draft_; }
    int currentWord() const { return current_; }
    bool unsavedChanges() const { return dirty_; }

protected:
    void unload() override;

private:
    void chooseFolder();
    void newTopic();
    void openTopic();
    void addWord();
    void removeWord();
    void selectWord(int index);
    void nounEdited(const QString& text);
    void nounFinished();
    void articleChosen(int index);
    void choosePicture();
    void moveCrop(QPointF pixels);
    void recordClicked();
    void setRecording(bool recording);
    void importVoice();
    void synthesiseVoice();
    void playVoice();
    void removeVoice();
    void save();
    void quit();

    // Shows the draft: the list, the counts and the current word.
    void showDraft();
    void showWord();
    void showArticleHint();
    void showVoice();
    void refreshListItem(int index);
    void setVoice(std::optional<Voice> voice);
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
};

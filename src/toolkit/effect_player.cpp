// The sound module: plays the program's WAV files through Qt Multimedia.
#include "sound_module.h"

#include <QHash>
#include <QSoundEffect>
#include <QStringList>
#include <QUrl>

namespace {

constexpr int soundCacheSize = 24;

class EffectPlayer : public SoundPlayer {
public:
    ~EffectPlayer() override { qDeleteAll(cache_); }

    void play(const QString& path) override
    {
        if (playing_)
            playing_->stop();
        QSoundEffect* effect = cache_.value(path);
        if (!effect) {
            if (recent_.size() >= soundCacheSize) {
                QSoundEffect* oldest = cache_.take(recent_.takeFirst());
                if (oldest == playing_)
                    playing_ = nullptr;
                delete oldest;
            }
            effect = new QSoundEffect;
            effect->setSource(QUrl::fromLocalFile(path));
            cache_.insert(path, effect);
        } else {
            recent_.removeOne(path);
        }
        recent_.append(path);
        playing_ = effect;
        // QSoundEffect starts a sound that is still loading as soon as it is ready.
        effect->play();
    }

    void stop() override
    {
        if (playing_)
            playing_->stop();
    }

    bool isPlaying(const QString& path) const override
    {
        const QSoundEffect* effect = cache_.value(path);
        return effect && effect->isPlaying();
    }

private:
    // Decoded sounds stay loaded, so a word played again starts at once.
    QHash<QString, QSoundEffect*> cache_;
    QStringList recent_;
    QSoundEffect* playing_ = nullptr;
};

}  // namespace

extern "C" Q_DECL_EXPORT SoundPlayer* rzCreateSoundPlayer()
{
    return new EffectPlayer;
}

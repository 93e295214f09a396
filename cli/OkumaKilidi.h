#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Keeps two readings from writing the same files at once: the records of
// one run and the table of another would otherwise land side by side, each
// whole, and nothing would show that they do not belong together.
//
// Every output gets a lock file beside it (".NAME.kilit", after the name's
// links are followed, so two spellings of one file share it), locked with
// flock() at the start of the run and held until its last file is written.
// A second run that finds one held refuses at once, before reading a page,
// rather than waiting an unknown time behind a batch. The system lets go of
// the lock when its process ends however it ends, so a run that was killed
// leaves at most an empty file that the next run takes over: no lock goes
// stale, and none is ever judged by its age. Nothing is written into the
// lock file, so a file size limit of nearly nothing does not stop it.
class OkumaKilidi
{
public:
    OkumaKilidi() = default;
    ~OkumaKilidi();
    OkumaKilidi(const OkumaKilidi &) = delete;
    OkumaKilidi &operator=(const OkumaKilidi &) = delete;

    // Locks every output named (empty names are left out), in one order for
    // every run. Throws FmtError naming the output and the lock when one is
    // held by another run or cannot be made; then nothing stays locked.
    void al(const QStringList &ciktilar);
    // Unlocks and removes the lock files.
    void birak();

private:
    struct Kilit
    {
        QString yol;
        int tanitici = -1;
    };
    QList<Kilit> m_kilitler;
};

// The lock file of an output.
QString okumaKilidiYolu(const QString &cikti);

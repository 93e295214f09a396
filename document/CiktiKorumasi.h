#pragma once

#include <QString>
#include <QStringList>

struct SayfaNotlari;

// What one command reads and what it writes, checked before it writes
// anything: an output is refused when it is the same file as something the
// command reads (through a symbolic link, a hard link or another spelling of
// the path too) or as another of its outputs, so that a slip of the command
// line never replaces the form, a scan or the records with something else.
// A name ending in .fmt is no output either, unless the command writes a
// form: a record file or a summary never takes a form's place.
//
//     CiktiKorumasi().form(fmt).girdiler(taramalar).cikti(kayitlar).cikti(csv).denetle();
//
// Empty names are left out, so an output that was not asked for needs no
// test at the caller.
class CiktiKorumasi
{
public:
    // A file the command reads.
    CiktiKorumasi &girdi(const QString &dosya);
    CiktiKorumasi &girdiler(const QStringList &dosyalar);
    // A form: the FMT file and the notes file beside it, which belong
    // together whether or not the command reads the notes.
    CiktiKorumasi &form(const QString &fmtDosyasi);
    // The pictures the notes name, a relative one taken from `klasor` (the
    // form's folder), as the page draws them.
    CiktiKorumasi &resimler(const SayfaNotlari &notlar, const QString &klasor);

    // A file the command writes. With `formOlabilir` the name may end in
    // .fmt (a command that writes a form).
    CiktiKorumasi &cikti(const QString &dosya, bool formOlabilir = false);

    // Throws FmtError("Cannot create file \"OUTPUT\". ...") naming the output
    // and the file it would replace, for the first output that may not be
    // written. Touches no file.
    void denetle() const;

private:
    struct Cikti
    {
        QString dosya;
        bool formOlabilir = false;
    };
    QStringList m_girdiler;
    QList<Cikti> m_ciktilar;
};

// Whether two names are one file: after following symbolic links, the same
// file on disk (device and inode, so hard links count), or for a file that
// does not exist yet the same place in the same folder.
bool ayniDosya(const QString &a, const QString &b);

// The path a name comes to once its links are followed: the canonical path
// of a file that is there, else the place the writer would create it. For
// what belongs to a file, such as a lock beside it, whatever name it was
// given by.
QString cozulmusYol(const QString &dosya);

#pragma once

#include "document/SayfaNotlari.h"
#include "sheet/TasarimVerisi.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class QUndoStack;

// A field area on the sheet: its cells (see sheet/AlanHesabi.h: x the 0-based
// column from the left, y the row from the top, width and height in cells)
// and what its picture is painted from.
struct Alan
{
    QRect hucreler;
    int duzen = 0;     // 0 vertical ("DİKEY"), any other horizontal
    QString veri;      // the characters written into the bubbles
    int tekrar = 0;    // how many columns (vertical) or rows carry them

    bool operator==(const Alan &) const = default;
};

// Everything one area number stands for: its line record and, while it is on
// the sheet, its area. An undo step keeps two of these.
struct AlanDurumu
{
    FmtSatiri satir;
    std::optional<Alan> alan;

    bool operator==(const AlanDurumu &) const = default;
};

// The design document: one design being edited and its history. It owns the
// form settings, the line records by area number (line 0 the header), the
// areas on the sheet, the area counter, the current area, the set of areas
// with problems and the undo stack. The loader fills it, the design window
// shows it and turns gestures into its commands, the write-back, the printed
// page and the command line's render read it.
//
// Every change of the design is a command on its undo stack whose redo() makes
// the change, the first redo included (sheet/GeriAlKomutlari.h); the records
// and areas are read-only to everyone else. What is not a change of the design
// is set directly: the current area (a selection) and the problem set (worked
// out from the design by whoever checks it).
//
// Area numbers are handed out by yeniNumara() and only grow while the document
// lives: undo takes an area away but never its number, so no number is ever
// handed out twice. Areas stack in number order (the order they were made),
// on screen, on paper and when the design is opened again.
class TasarimModeli : public QObject
{
    Q_OBJECT

public:
    explicit TasarimModeli(QObject *parent = nullptr);
    ~TasarimModeli() override;

    // Replaces the whole design, as opening a document does: no undo step, and
    // the history starts afresh. The counter is the highest of `veri`'s and
    // the areas' numbers.
    void ac(const FormAyarlari &ayar, TasarimVerisi veri, QMap<int, Alan> alanlar = {});

    const FormAyarlari &ayar() const { return m_ayar; }
    const TasarimVerisi &veri() const { return m_veri; }
    const QString &baslik() const;

    // The highest area number handed out; a new area takes the next one.
    int AlanSayisi() const { return m_veri.AlanSayisi; }
    int yeniNumara();

    int AktifAlanNo() const { return m_aktif; }
    void setAktifAlanNo(int n);

    // Line n of the records; an empty record past the end.
    const FmtSatiri &satir(int n) const { return m_veri.satir(n); }
    FmtSatiri satirKopyasi(int n) const { return m_veri.satir(n); }

    bool alanVar(int n) const { return m_alanlar.contains(n); }
    std::optional<Alan> alan(int n) const;
    QList<int> alanNumaralari() const { return m_alanlar.keys(); }

    AlanDurumu durum(int n) const;

    // ---- Changes: each one step on the undo stack --------------------------
    // Number n becomes `sonra` (its record and its area, or no area) in one
    // step named `adim`; a step that would change nothing is not made.
    void degistir(int n, const AlanDurumu &sonra, const QString &adim);
    // Area n placed on the sheet as `a`, its record kept.
    void alanKoy(int n, const Alan &a, const QString &adim = QString());
    // Number n becomes `sonra`, a copy (pasted or duplicated) of a field whose
    // notes were `kaynakNotu` while its area lay at `kaynakHucreler`: the
    // copy takes those notes, its caption where the original's stood beside
    // the original, in the same step.
    void kopyasiniKoy(int n, const AlanDurumu &sonra, const AlanNotu &kaynakNotu, const QRect &kaynakHucreler,
                      const QString &adim);

    QUndoStack *geriAlYigini() const { return m_geriAl; }

    // ---- The sheet's notes (captions, numbers, boxes, texts, pictures) -----
    // A field's notes are kept under its area number.
    const SayfaNotlari &notlar() const { return m_notlar; }
    // Sets the notes as opening a document does: no undo step. Call after
    // ac(), which starts with none.
    void notlariAc(SayfaNotlari notlar);
    // The notes become `sonra` in one step named `adim` (the whole value is
    // kept before and after: notes are small); a step that would change
    // nothing is not made.
    void notlariDegistir(const SayfaNotlari &sonra, const QString &adim);

    // The document text the design stands for: the header and one line per
    // live record with an area, in number order, columns 0 to 3 of each from
    // its area's cells. The records themselves are left as they are.
    QStringList geriYaz() const;
    QStringList geriYaz(int tmSayi, bool tmSolda) const;
    // The notes as they go with that text: a field's notes under the number
    // of the line geriYaz() writes it on (1 for the first field line), notes
    // of fields it does not write (deleted, never placed) and defaults left
    // out; the blocks as they are.
    SayfaNotlari geriYazNotlari() const;

    // Areas whose field line has a problem: the view outlines them in red.
    // Whoever checks the form sets the whole set at once; numbers without an
    // area are kept and show nothing until the area is there.
    const QSet<int> &sorunluAlanlar() const { return m_sorunlu; }
    void setSorunluAlanlar(const QSet<int> &alanlar);

signals:
    // Area n was made, moved, resized, repainted or removed, or its line
    // record was replaced.
    void alanDegisti(int n);
    void aktifAlanDegisti(int n);
    // The set of areas with problems changed.
    void sorunluAlanlarDegisti();
    // The whole design was replaced (ac()).
    void acildi();
    // The sheet's notes changed (any of them).
    void notlarDegisti();

private:
    friend class AlanKomutu;
    friend class NotKomutu;
    // The one writer of the notes after opening; only a command calls it.
    void notlarYaz(const SayfaNotlari &n);
    // The notes of field n only (none: it has none); only a command calls it.
    void alanNotuYaz(int n, const std::optional<AlanNotu> &a);
    // The one writer of a number's state; only a command calls it. The
    // counter rises to n when it is below it and is never lowered.
    void durumYaz(int n, const AlanDurumu &d);

    FormAyarlari m_ayar;
    TasarimVerisi m_veri;
    QMap<int, Alan> m_alanlar;
    int m_aktif = 0;
    QSet<int> m_sorunlu;
    SayfaNotlari m_notlar;
    QUndoStack *m_geriAl = nullptr;
};

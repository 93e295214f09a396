#pragma once

#include "sheet/TasarimModeli.h"

#include <QCoreApplication>
#include <QPointer>
#include <QRect>
#include <QUndoCommand>

// The names of the design's undo steps, as the menu and the stack show them,
// in the program's language (Turkish the source, the English in the .ts).
namespace geriAl {
inline const char *const Baglam = "GeriAl";
inline const char *const AlanCiz = QT_TRANSLATE_NOOP("GeriAl", "Alan çiz");
inline const char *const AlanEkle = QT_TRANSLATE_NOOP("GeriAl", "Alan ekle");
inline const char *const AlanYapistir = QT_TRANSLATE_NOOP("GeriAl", "Alan yapıştır");
inline const char *const AlanTasi = QT_TRANSLATE_NOOP("GeriAl", "Alan taşı");
inline const char *const AlanBoyutlandir = QT_TRANSLATE_NOOP("GeriAl", "Alan boyutlandır");
inline const char *const SatirDuzenle = QT_TRANSLATE_NOOP("GeriAl", "FMT satırı düzenle");
inline const char *const AlanSil = QT_TRANSLATE_NOOP("GeriAl", "Alan sil");
// The sheet's notes.
inline const char *const BaslikDuzenle = QT_TRANSLATE_NOOP("GeriAl", "Başlık düzenle");
inline const char *const SoruNumaralari = QT_TRANSLATE_NOOP("GeriAl", "Soru numaraları");
inline const char *const YazmaKutulari = QT_TRANSLATE_NOOP("GeriAl", "Yazma kutuları");
inline const char *const MetinEkle = QT_TRANSLATE_NOOP("GeriAl", "Metin ekle");
inline const char *const MetinDuzenle = QT_TRANSLATE_NOOP("GeriAl", "Metin düzenle");
inline const char *const MetinSil = QT_TRANSLATE_NOOP("GeriAl", "Metin sil");
inline const char *const ResimEkle = QT_TRANSLATE_NOOP("GeriAl", "Resim ekle");
inline const char *const ResimSil = QT_TRANSLATE_NOOP("GeriAl", "Resim sil");
inline const char *const NotTasi = QT_TRANSLATE_NOOP("GeriAl", "Not taşı");
inline const char *const NotBoyutlandir = QT_TRANSLATE_NOOP("GeriAl", "Not boyutlandır");

// A step's name as the stack shows it.
inline QString ad(const char *kaynak)
{
    return QCoreApplication::translate(Baglam, kaynak);
}
} // namespace geriAl

// One change of one area number: its line record and its area before and
// after, and the field's notes when they go with the area. redo() makes the
// change (the first redo, when the step is pushed, included) and undo() puts
// the state before back. The area counter is not part of the step: numbers
// only grow, so an undone area leaves its number behind, unused, and the next
// area takes a new one. Holds values only, never a widget.
//
// An area that moves or changes size takes its notes along in the same step
// (alanlaGidenNot): every gesture that moves an area (a drag, a nudge, a
// resize, rows typed into the field line) is this step, so none leaves a
// caption behind.
class AlanKomutu : public QUndoCommand
{
public:
    // The notes are those the model has for `no` now, made to follow the area
    // from once's cells to sonra's.
    AlanKomutu(TasarimModeli *model, int no, AlanDurumu once, AlanDurumu sonra, const QString &metin,
               QUndoCommand *ebeveyn = nullptr);
    // A copy of another field: `no` takes the notes `kaynakNotu` that field
    // had while its area lay at `kaynakHucreler`, following to sonra's cells.
    AlanKomutu(TasarimModeli *model, int no, AlanDurumu once, AlanDurumu sonra, const AlanNotu &kaynakNotu,
               const QRect &kaynakHucreler, const QString &metin, QUndoCommand *ebeveyn = nullptr);
    // The same change as `yapilan`, already made: a step that merges into
    // another keeps it this way.
    AlanKomutu(const AlanKomutu &yapilan, QUndoCommand *ebeveyn);

    void undo() override;
    void redo() override;

    int no() const { return m_no; }
    const AlanDurumu &once() const { return m_once; }
    const AlanDurumu &sonra() const { return m_sonra; }

private:
    void yaz(const AlanDurumu &durum, const std::optional<AlanNotu> &not_);

    QPointer<TasarimModeli> m_model;
    int m_no;
    AlanDurumu m_once;
    AlanDurumu m_sonra;
    // The field's notes before and after (none: it has none), when the step
    // changes them.
    bool m_notDegisir = false;
    std::optional<AlanNotu> m_notOnce;
    std::optional<AlanNotu> m_notSonra;
};

// One change of the sheet's notes: the whole value before and after, so
// every kind of note edit (a caption, numbers, boxes, a block added, moved or
// removed) is the same step with its own name.
class NotKomutu : public QUndoCommand
{
public:
    NotKomutu(TasarimModeli *model, SayfaNotlari once, SayfaNotlari sonra, const QString &metin,
              QUndoCommand *ebeveyn = nullptr);

    void undo() override;
    void redo() override;

private:
    QPointer<TasarimModeli> m_model;
    SayfaNotlari m_once;
    SayfaNotlari m_sonra;
};

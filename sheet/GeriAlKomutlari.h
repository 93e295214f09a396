#pragma once

#include "sheet/TasarimModeli.h"

#include <QPointer>
#include <QUndoCommand>

// The texts of the design window's undo steps, as the menu and the stack show
// them.
namespace geriAl {
inline const QString AlanCiz = QStringLiteral("Alan çiz");
inline const QString AlanYapistir = QStringLiteral("Alan yapıştır");
inline const QString AlanTasi = QStringLiteral("Alan taşı");
inline const QString AlanBoyutlandir = QStringLiteral("Alan boyutlandır");
inline const QString SatirDuzenle = QStringLiteral("FMT satırı düzenle");
inline const QString AlanSil = QStringLiteral("Alan sil");
} // namespace geriAl

// One gesture on one area number: the number's state and the area counter
// before and after it. Undo puts the before values back, redo the after
// values; the first redo (when the step is pushed) finds the model already
// in the after state and leaves it so. Holds values only, never a widget.
class AlanKomutu : public QUndoCommand
{
public:
    AlanKomutu(TasarimModeli *model, int no, AlanDurumu once, int sayacOnce, AlanDurumu sonra, int sayacSonra,
               const QString &metin, QUndoCommand *ebeveyn = nullptr);

    void undo() override;
    void redo() override;

    int no() const { return m_no; }
    const AlanDurumu &once() const { return m_once; }
    const AlanDurumu &sonra() const { return m_sonra; }

private:
    void uygula(const AlanDurumu &d, int sayac);

    QPointer<TasarimModeli> m_model;
    int m_no;
    AlanDurumu m_once;
    AlanDurumu m_sonra;
    int m_sayacOnce;
    int m_sayacSonra;
};

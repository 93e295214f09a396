#pragma once

#include "sheet/GeriAlKomutlari.h"

#include <QUndoCommand>

// One nudge of an area with the arrow keys. Nudges of the same area in one
// burst (the same `seri`, handed out by the window) merge into the step on
// top of the stack, so that a run of key presses is undone at once. Each
// nudge is kept as a child step: undo takes them back in reverse.
class DurtmeKomutu : public QUndoCommand
{
public:
    DurtmeKomutu(TasarimModeli *model, int no, const AlanDurumu &once, const AlanDurumu &sonra, const QString &ad,
                 int seri)
        : QUndoCommand(ad), m_model(model), m_no(no), m_seri(seri)
    {
        new AlanKomutu(model, no, once, sonra, ad, this);
    }

    int id() const override { return Kimlik; }

    bool mergeWith(const QUndoCommand *diger) override
    {
        const auto *d = static_cast<const DurtmeKomutu *>(diger);
        if (d->m_no != m_no || d->m_seri != m_seri || m_model.isNull())
            return false;
        // The other step has been made already: the child only remembers it.
        new AlanKomutu(*static_cast<const AlanKomutu *>(d->child(0)), this);
        return true;
    }

private:
    static constexpr int Kimlik = 0x4475;
    QPointer<TasarimModeli> m_model;
    int m_no;
    int m_seri;
};

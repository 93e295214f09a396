/*
 * Turns a template's fields, notes and texts into a single undo step, and opens new forms that may
 * start from one. Each field becomes a child command, and one last child swaps the notes of the
 * whole sheet. Pushing the parent runs the children in that order; undo runs them backwards, notes
 * first.
 */
#include "sheet/SablonKomutu.h"

#include "sheet/GeriAlKomutlari.h"
#include "sheet/TasarimModeli.h"

#include <QPointer>
#include <QUndoStack>

namespace {

// The notes of the whole sheet before and after the step: a template adds
// captions, numbers and texts for many fields at once.
class NotlarKomutu : public QUndoCommand
{
public:
    NotlarKomutu(TasarimModeli *model, SayfaNotlari once, SayfaNotlari sonra, QUndoCommand *ebeveyn)
        : QUndoCommand(ebeveyn), m_model(model), m_once(std::move(once)), m_sonra(std::move(sonra))
    {
    }
    void undo() override
    {
        if (m_model)
            m_model->notlariAc(m_once);
    }
    void redo() override
    {
        if (m_model)
            m_model->notlariAc(m_sonra);
    }

private:
    // Becomes null if the model is destroyed before the command, and undo and redo then do
    // nothing.
    QPointer<TasarimModeli> m_model;
    SayfaNotlari m_once;
    SayfaNotlari m_sonra;
};

} // namespace

void parcayiKoy(TasarimModeli &model, const SablonParcasi &parca, const QString &adim)
{
    // Texts without fields still make a step; only a part with neither leaves the undo stack
    // untouched.
    if (parca.alanlar.isEmpty() && parca.metinler.isEmpty())
        return;
    const FormAyarlari &ayar = model.ayar();
    auto *adimKomutu = new QUndoCommand(adim);
    SayfaNotlari sonra = model.notlar();
    for (const SablonAlani &a : parca.alanlar) {
        const int n = model.yeniNumara();
        new AlanKomutu(&model, n, model.durum(n),
                       AlanDurumu{sablonSatiri(a, ayar.TMSayi, ayar.TMSolda), a.alan}, adim, adimKomutu);
        if (!a.notu.varsayilan())
            sonra.alanlar.insert(n, a.notu);
    }
    sonra.metinler += parca.metinler;
    // The parent owns this child, whose redo waits for the push below, so model.notlar() still
    // gives the notes to restore on undo.
    new NotlarKomutu(&model, model.notlar(), sonra, adimKomutu);
    model.geriAlYigini()->push(adimKomutu);
}

void yeniFormuAc(TasarimModeli &model, const FormAyarlari &ayar, const QString &baslik, const SablonParcasi *sablon,
                 const QString &adim)
{
    TasarimVerisi veri;
    veri.baslik() = baslik;
    // Opened before the template goes in, because parcayiKoy builds its rows from the model's own
    // settings.
    model.ac(ayar, std::move(veri));
    if (sablon)
        parcayiKoy(model, *sablon, adim);
}

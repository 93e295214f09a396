#include "sheet/GeriAlKomutlari.h"

AlanKomutu::AlanKomutu(TasarimModeli *model, int no, AlanDurumu once, int sayacOnce, AlanDurumu sonra,
                       int sayacSonra, const QString &metin, QUndoCommand *ebeveyn)
    : QUndoCommand(metin, ebeveyn), m_model(model), m_no(no), m_once(std::move(once)), m_sonra(std::move(sonra)),
      m_sayacOnce(sayacOnce), m_sayacSonra(sayacSonra)
{
}

void AlanKomutu::undo()
{
    uygula(m_once, m_sayacOnce);
}

void AlanKomutu::redo()
{
    uygula(m_sonra, m_sayacSonra);
}

void AlanKomutu::uygula(const AlanDurumu &d, int sayac)
{
    if (!m_model)
        return;
    // The counter first: whoever watches the area sees a consistent design.
    m_model->setAlanSayisi(sayac);
    m_model->setDurum(m_no, d);
}

#include "sheet/GeriAlKomutlari.h"

AlanKomutu::AlanKomutu(TasarimModeli *model, int no, AlanDurumu once, AlanDurumu sonra, const QString &metin,
                       QUndoCommand *ebeveyn)
    : QUndoCommand(metin, ebeveyn), m_model(model), m_no(no), m_once(std::move(once)), m_sonra(std::move(sonra))
{
}

void AlanKomutu::undo()
{
    if (m_model)
        m_model->durumYaz(m_no, m_once);
}

void AlanKomutu::redo()
{
    if (m_model)
        m_model->durumYaz(m_no, m_sonra);
}

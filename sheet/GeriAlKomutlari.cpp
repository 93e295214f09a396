/*
 * Each step writes a stored before or after value through the model, so undo and redo share one
 * path and compute no differences.
 */
#include "sheet/GeriAlKomutlari.h"

AlanKomutu::AlanKomutu(TasarimModeli *model, int no, AlanDurumu once, AlanDurumu sonra, const QString &metin,
                       QUndoCommand *ebeveyn)
    : QUndoCommand(metin, ebeveyn), m_model(model), m_no(no), m_once(std::move(once)), m_sonra(std::move(sonra))
{
}

void AlanKomutu::undo()
{
    // The QPointer becomes null once the model is destroyed; the step then does nothing.
    if (m_model)
        m_model->durumYaz(m_no, m_once);
}

void AlanKomutu::redo()
{
    if (m_model)
        m_model->durumYaz(m_no, m_sonra);
}

NotKomutu::NotKomutu(TasarimModeli *model, SayfaNotlari once, SayfaNotlari sonra, const QString &metin,
                     QUndoCommand *ebeveyn)
    : QUndoCommand(metin, ebeveyn), m_model(model), m_once(std::move(once)), m_sonra(std::move(sonra))
{
}

void NotKomutu::undo()
{
    // Replaces all notes, so running steps out of stack order would drop other note edits.
    if (m_model)
        m_model->notlarYaz(m_once);
}

void NotKomutu::redo()
{
    if (m_model)
        m_model->notlarYaz(m_sonra);
}

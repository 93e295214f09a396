/*
 * Undo steps that hold the state before and after a change and write one or the other into the
 * model. An area step settles its notes in the constructor from what the model holds at that
 * moment, so it must be built before those notes change; undo and redo only replay the stored
 * values.
 */
#include "sheet/GeriAlKomutlari.h"

#include "sheet/NotYerlesimi.h"

AlanKomutu::AlanKomutu(TasarimModeli *model, int no, AlanDurumu once, AlanDurumu sonra, const QString &metin,
                       QUndoCommand *ebeveyn)
    : QUndoCommand(metin, ebeveyn), m_model(model), m_no(no), m_once(std::move(once)), m_sonra(std::move(sonra))
{
    // The members are tested because the parameters have been moved from. Leaving early keeps
    // m_notDegisir false, so undo and redo do not write the notes; this covers an area added,
    // deleted or left on the same cells.
    if (!m_model || !m_once.alan || !m_sonra.alan || m_once.alan->hucreler == m_sonra.alan->hucreler)
        return;
    const auto i = m_model->notlar().alanlar.constFind(m_no);
    if (i == m_model->notlar().alanlar.constEnd())
        return;
    const AlanNotu sonraki = alanlaGidenNot(*i, m_once.alan->hucreler, m_sonra.alan->hucreler);
    if (sonraki == *i)
        return;
    m_notDegisir = true;
    m_notOnce = *i;
    m_notSonra = sonraki;
}

AlanKomutu::AlanKomutu(TasarimModeli *model, int no, AlanDurumu once, AlanDurumu sonra, const AlanNotu &kaynakNotu,
                       const QRect &kaynakHucreler, const QString &metin, QUndoCommand *ebeveyn)
    : QUndoCommand(metin, ebeveyn), m_model(model), m_no(no), m_once(std::move(once)), m_sonra(std::move(sonra))
{
    if (!m_model)
        return;
    const auto i = m_model->notlar().alanlar.constFind(m_no);
    if (i != m_model->notlar().alanlar.constEnd())
        m_notOnce = *i;
    // A default source note leaves m_notSonra empty, so redo passes on no note even when this
    // number had one.
    if (!kaynakNotu.varsayilan())
        m_notSonra = m_sonra.alan ? alanlaGidenNot(kaynakNotu, kaynakHucreler, m_sonra.alan->hucreler) : kaynakNotu;
    // Two empty optionals compare equal, so copying a field without notes onto a number without
    // notes writes none.
    m_notDegisir = m_notOnce != m_notSonra;
}

AlanKomutu::AlanKomutu(const AlanKomutu &yapilan, QUndoCommand *ebeveyn)
    : QUndoCommand(yapilan.text(), ebeveyn), m_model(yapilan.m_model), m_no(yapilan.m_no), m_once(yapilan.m_once),
      m_sonra(yapilan.m_sonra), m_notDegisir(yapilan.m_notDegisir), m_notOnce(yapilan.m_notOnce),
      m_notSonra(yapilan.m_notSonra)
{
}

void AlanKomutu::yaz(const AlanDurumu &durum, const std::optional<AlanNotu> &not_)
{
    if (!m_model)
        return;
    // The notes first: whoever hears of the area reads its caption's new
    // place with it.
    if (m_notDegisir)
        m_model->alanNotuYaz(m_no, not_);
    m_model->durumYaz(m_no, durum);
}

void AlanKomutu::undo()
{
    yaz(m_once, m_notOnce);
}

void AlanKomutu::redo()
{
    yaz(m_sonra, m_notSonra);
}

NotKomutu::NotKomutu(TasarimModeli *model, SayfaNotlari once, SayfaNotlari sonra, const QString &metin,
                     QUndoCommand *ebeveyn)
    : QUndoCommand(metin, ebeveyn), m_model(model), m_once(std::move(once)), m_sonra(std::move(sonra))
{
}

void NotKomutu::undo()
{
    // The QPointer turns null once the model is destroyed, so a step that outlives it does
    // nothing.
    if (m_model)
        m_model->notlarYaz(m_once);
}

void NotKomutu::redo()
{
    if (m_model)
        m_model->notlarYaz(m_sonra);
}

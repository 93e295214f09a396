#pragma once

#include "document/FmtDocument.h"

#include <QUndoCommand>

#include <functional>

// Whether two states of the document look the same to the user: the same
// header fields and the same table, cell for cell. The document text is left
// out: opening the design window rewrites it (the direction suffixes come and
// go) without changing anything a save would write.
bool ayniGorunur(const FmtDocument &a, const FmtDocument &b);

// The same state in every part, the document text included.
bool ayniBelge(const FmtDocument &a, const FmtDocument &b);

// One step of the main window's history: the whole document before and after
// one gesture. The document's lists share their data until one side changes,
// so keeping both is cheap even for a long table. The step never points at a
// widget: the window hands it a function that puts a state on screen.
class BelgeAdimi : public QUndoCommand
{
public:
    // Puts a state into the window; geriAlindi tells which way the step went.
    using Uygula = std::function<void(const FmtDocument &durum, bool geriAlindi)>;

    // birlesme: steps of the same kind and the same typing session (oturum)
    // merge into one; -1 for a step that never merges.
    BelgeAdimi(const QString &ad, FmtDocument once, FmtDocument sonra, Uygula uygula, int birlesme = -1,
               int oturum = 0);

    void undo() override;
    void redo() override;
    int id() const override { return m_birlesme; }
    bool mergeWith(const QUndoCommand *diger) override;

    const FmtDocument &once() const { return m_once; }
    const FmtDocument &sonra() const { return m_sonra; }

private:
    FmtDocument m_once;
    FmtDocument m_sonra;
    Uygula m_uygula;
    int m_birlesme;
    int m_oturum;
    // The gesture has already changed the document when the step is pushed;
    // the stack's first redo has nothing left to do.
    bool m_yapildi = true;
};

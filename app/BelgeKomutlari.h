#pragma once

#include "document/FmtDocument.h"

#include <QUndoCommand>

#include <functional>

// Whether two states of the document look the same to the user: the same
// header fields, the same table, cell for cell, and the same sheet notes. The
// document text is left out: opening the design window rewrites it (the
// direction suffixes come and go) without changing anything a save would
// write.
bool ayniGorunur(const FmtDocument &a, const FmtDocument &b);

// The same state in every part, the document text included.
bool ayniBelge(const FmtDocument &a, const FmtDocument &b);

// One step of the main window's history: the document before and after one
// gesture. The text and the header strings are kept whole (they share their
// data with the document). Of the table only the rows that differ are kept,
// as a table may have 100 000 rows and a step per deleted row must not keep a
// copy of all of them.
//
// The step works on the document it was made for, which the window owns for
// as long as the history; it never points at a widget. goster puts the
// document on screen after each undo and redo.
class BelgeAdimi : public QUndoCommand
{
public:
    using Goster = std::function<void(bool geriAlindi)>;

    // belge already holds the state after the gesture; once is the state
    // before it. birlesme: steps of the same kind and the same typing session
    // (oturum) merge into one; -1 for a step that never merges.
    BelgeAdimi(const QString &ad, FmtDocument &belge, const FmtDocument &once, Goster goster, int birlesme = -1,
               int oturum = 0);

    void undo() override;
    void redo() override;
    int id() const override { return m_birlesme; }
    bool mergeWith(const QUndoCommand *diger) override;

private:
    // Puts the text, header strings and notes of ust into the document and,
    // from row m_bas on, replaces the rows cikan with giren.
    void uygula(const FmtDocument &ust, const QList<TabloSatiri> &cikan, const QList<TabloSatiri> &giren);

    FmtDocument &m_belge;
    // Text, header strings and notes before and after; their rows are not
    // used.
    FmtDocument m_once;
    FmtDocument m_sonra;
    // The rows from m_bas on that the gesture changed: the same rows before
    // and after it; the rows before m_bas and after these are untouched.
    qsizetype m_bas = 0;
    QList<TabloSatiri> m_onceSatirlar;
    QList<TabloSatiri> m_sonraSatirlar;
    Goster m_goster;
    int m_birlesme;
    int m_oturum;
    // The gesture has already changed the document when the step is pushed;
    // the stack's first redo has nothing left to do.
    bool m_yapildi = true;
};

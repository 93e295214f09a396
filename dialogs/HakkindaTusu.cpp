#include "dialogs/HakkindaTusu.h"

#include "dialogs/Hakkinda.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

namespace {

class HakkindaTusu : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *hedef, QEvent *olay) override
    {
        if (olay->type() != QEvent::KeyPress)
            return QObject::eventFilter(hedef, olay);
        auto *tus = static_cast<QKeyEvent *>(olay);
        if (tus->key() != Qt::Key_F1 || tus->modifiers() != Qt::NoModifier)
            return false;
        // An open popup menu keeps the keyboard to itself, and a second
        // "Hakkında" over the first one would help nobody.
        if (QApplication::activePopupWidget() || (m_pencere && m_pencere->isVisible()))
            return true;
        QWidget *ebeveyn = QApplication::activeModalWidget();
        if (!ebeveyn)
            ebeveyn = QApplication::activeWindow();
        // Modal, but without an event loop of its own: the window that had the
        // key goes on with its event, and whatever command is running in it
        // (a dialog's or the design window's exec()) simply waits. It deletes
        // itself when closed, or with its window if that goes first.
        m_pencere = new Hakkinda(ebeveyn);
        m_pencere->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_pencere, &QDialog::finished, m_pencere, &QObject::deleteLater);
        m_pencere->setWindowModality(Qt::ApplicationModal);
        m_pencere->show();
        return true;
    }

private:
    QPointer<Hakkinda> m_pencere;
};

} // namespace

void hakkindaTusunuKur(QCoreApplication *uygulama)
{
    uygulama->installEventFilter(new HakkindaTusu(uygulama));
}

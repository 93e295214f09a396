#pragma once

#include <QMetaObject>
#include <QObject>

#include <functional>
#include <utility>

// Work asked for many times before the event loop comes back (an undo step
// or an opening changes many areas one by one) and done once when it does.
// Done directly meanwhile (yapildi()), nothing is left waiting. Kept as a
// member of `sahip`: what waits is dropped with it.
class Erteleme
{
public:
    Erteleme(QObject *sahip, std::function<void()> is) : m_sahip(sahip), m_is(std::move(is)) {}
    Erteleme(const Erteleme &) = delete;
    Erteleme &operator=(const Erteleme &) = delete;

    void iste()
    {
        if (m_bekliyor)
            return;
        m_bekliyor = true;
        QMetaObject::invokeMethod(
            m_sahip,
            [this] {
                if (!m_bekliyor)
                    return;
                m_bekliyor = false;
                m_is();
            },
            Qt::QueuedConnection);
    }

    // The work was just done another way: the waiting call does nothing.
    void yapildi() { m_bekliyor = false; }

private:
    QObject *m_sahip;
    std::function<void()> m_is;
    bool m_bekliyor = false;
};

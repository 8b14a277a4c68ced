#pragma once

#include <QObject>

class QSocketNotifier;

/**
 * Turns SIGTERM and SIGHUP (a logout, a shutdown, a closed terminal) into a
 * signal on the event loop, where the window can end as if it were closed,
 * instead of the process dying at once. One at a time per process.
 */
class CTerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit CTerminationSignals(QObject* parent = nullptr);
    ~CTerminationSignals() override;

signals:
    void Requested();

private:
    void OnReadable();

    QSocketNotifier* m_pNotifier = nullptr;
};

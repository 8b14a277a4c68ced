#pragma once

#include <QObject>

class QSocketNotifier;

/**
 * Turns SIGTERM, SIGHUP and SIGINT (a logout, a shutdown, a closed terminal,
 * Ctrl+C in it) into a signal on the event loop, where the window can end as
 * if it were closed, instead of the process dying at once; a second SIGINT
 * before that ends it at once. One at a time per process.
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

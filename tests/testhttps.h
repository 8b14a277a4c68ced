#pragma once

// What a download test serves on the loopback address, and nothing else:
// certificates from a CA made for the test run, an HTTPS server that answers
// as the test says, and a proxy that tunnels CONNECT to it.

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTemporaryDir>

#include <functional>

class QSslSocket;

/** The name the proxy test gives the loopback address; the test's proxy resolves it. */
inline constexpr char kProxiedHost[] = "satxml.test";

/** A CA made with openssl for this test run, and a server certificate it signs. */
struct TestCertificates {
    QSslCertificate ca;
    QSslCertificate server; // for 127.0.0.1, localhost and kProxiedHost
    QSslKey key;
    /** Makes them in folder; false with the tool's output in error. */
    bool Make(const QString& folder, const QString& name, QString& error);
};

/**
 * A satellites.xml of satellites at 0.0E, 1.0E, ..., each with transponders
 * from 10700 MHz H up, and the "created on" line the published files have.
 */
QByteArray GeneratedSatellitesXml(int satellites, int transponders, const QByteArray& createdOn);

/** One request as the server read it. */
struct TestRequest {
    QByteArray method;
    QByteArray path;
    QList<std::pair<QByteArray, QByteArray>> headers; // names in lower case
    QByteArray Header(const QByteArray& name) const;
    bool Has(const QByteArray& name) const;
};

/** An HTTPS server on 127.0.0.1 whose answers a function writes. */
class HttpsTestServer : public QSslServer
{
public:
    using Answer = std::function<void(QSslSocket& socket, const TestRequest& request)>;

    HttpsTestServer(const TestCertificates& certificates, Answer answer);
    quint16 Port() const { return serverPort(); }
    const QList<TestRequest>& Requests() const { return m_requests; }

    /** An HTTP/1.1 answer with a Content-Length, or with none and the connection closed. */
    static QByteArray Reply(int status, const QByteArray& phrase,
                            const QList<std::pair<QByteArray, QByteArray>>& headers,
                            const QByteArray& body, bool withLength = true);

private:
    void Accept();
    Answer m_answer;
    QList<TestRequest> m_requests;
};

/** A proxy on 127.0.0.1 that tunnels every CONNECT to one port of 127.0.0.1. */
class ConnectTestProxy : public QTcpServer
{
public:
    explicit ConnectTestProxy(quint16 targetPort);
    quint16 Port() const { return serverPort(); }
    /** The first line of each tunnel asked for, as "CONNECT host:port HTTP/1.1". */
    const QList<QByteArray>& Connects() const { return m_connects; }

private:
    void Accept();
    quint16 m_target;
    QList<QByteArray> m_connects;
};

/*
 * Gives a test a TLS server and a CONNECT proxy on the loopback address, with the certificates and
 * XML to serve. TestCertificates::Make has to succeed before its result goes to HttpsTestServer,
 * which hands each parsed request to the test's answer function. ConnectTestProxy takes the port
 * to tunnel to, so the server has to be listening first. Both work by signals and need a running
 * event loop.
 */
#include "testhttps.h"

#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslSocket>

namespace
{

constexpr int kToolTimeoutMs = 30000;

// Runs openssl in folder and waits for it. A tool that cannot start, runs past the timeout,
// crashes or exits with a code other than 0 gives false; error is set only then.
bool Run(const QString& folder, const QStringList& arguments, QString& error)
{
    QProcess tool;
    tool.setWorkingDirectory(folder);
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(QStringLiteral("openssl"), arguments);
    if (!tool.waitForFinished(kToolTimeoutMs) || tool.exitStatus() != QProcess::NormalExit ||
        tool.exitCode() != 0) {
        // One arg call with three texts fills the places in a single pass, so a percent sign in
        // the tool's output is not taken for a place marker.
        error = QStringLiteral("openssl %1: %2%3")
                    .arg(arguments.join(QLatin1Char(' ')), tool.errorString(),
                         QString::fromLocal8Bit(tool.readAll()));
        return false;
    }
    return true;
}

// A file that does not open gives an empty array, which Make then finds as a null certificate or
// key.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

bool TestCertificates::Make(const QString& folder, const QString& name, QString& error)
{
    // This path goes to a tool that already runs in folder, so folder has to be absolute.
    const QString ext = folder + QLatin1Char('/') + name + QLatin1StringView(".ext");
    QFile extFile(ext);
    if (!extFile.open(QIODevice::WriteOnly) ||
        extFile.write(QByteArrayLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost,DNS:") +
                      kProxiedHost + "\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n") <
            0) {
        error = extFile.errorString();
        return false;
    }
    // QFile buffers what it writes; closing puts the extensions on disk before openssl reads them.
    extFile.close();
    // These locals are file name stems and hide the members ca and server, hence the this->
    // further down.
    const QString ca = name + QLatin1StringView("-ca");
    const QString server = name + QLatin1StringView("-server");
    // -nodes leaves the keys unencrypted, so openssl asks for no passphrase and QSslKey needs
    // none.
    const QStringList ec{QStringLiteral("-newkey"), QStringLiteral("ec"),
                         QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
                         QStringLiteral("-nodes")};
    // Three steps, each needing the files of the one before: a self-signed CA, a signing request
    // for the server, and the server certificate signed by that CA. The first failure ends the
    // chain with its message in error.
    if (!Run(folder,
             QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ec +
                 QStringList{QStringLiteral("-keyout"), ca + QLatin1StringView(".key"),
                             QStringLiteral("-out"), ca + QLatin1StringView(".pem"),
                             QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                             QStringLiteral("/CN=Talvex test CA ") + name},
             error) ||
        !Run(folder,
             QStringList{QStringLiteral("req")} + ec +
                 QStringList{QStringLiteral("-keyout"), server + QLatin1StringView(".key"),
                             QStringLiteral("-out"), server + QLatin1StringView(".csr"),
                             QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")},
             error) ||
        !Run(folder,
             {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
              server + QLatin1StringView(".csr"), QStringLiteral("-CA"),
              ca + QLatin1StringView(".pem"), QStringLiteral("-CAkey"),
              ca + QLatin1StringView(".key"), QStringLiteral("-CAcreateserial"),
              QStringLiteral("-out"), server + QLatin1StringView(".pem"), QStringLiteral("-days"),
              QStringLiteral("2"), QStringLiteral("-extfile"), ext},
             error))
        return false;
    this->ca = QSslCertificate(ReadAll(folder + QLatin1Char('/') + ca + QLatin1StringView(".pem")));
    this->server =
        QSslCertificate(ReadAll(folder + QLatin1Char('/') + server + QLatin1StringView(".pem")));
    key =
        QSslKey(ReadAll(folder + QLatin1Char('/') + server + QLatin1StringView(".key")), QSsl::Ec);
    // openssl may succeed and still leave something Qt cannot read, so the parsed objects are
    // checked as well.
    if (this->ca.isNull() || this->server.isNull() || key.isNull()) {
        error = QStringLiteral("the certificates made by openssl do not read");
        return false;
    }
    return true;
}

QByteArray GeneratedSatellitesXml(int satellites, int transponders, const QByteArray& createdOn)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!--\n\tFile created on " +
                     createdOn + "\n-->\n<satellites>\n";
    for (int s = 0; s < satellites; ++s) {
        // The position is in tenths of a degree and wraps after 359 while the name counts on:
        // satellite 19 gets 190, satellite 360 gets 0 again.
        xml += "\t<sat name=\"" + QByteArray::number(s) + ".0E Test " + QByteArray::number(s) +
               "\" flags=\"1\" position=\"" + QByteArray::number(s % 360 * 10) + "\">\n";
        for (int t = 0; t < transponders; ++t)
            xml += "\t\t<transponder frequency=\"" + QByteArray::number(10700000 + t * 20000) +
                   "\" symbol_rate=\"27500000\" polarization=\"0\" fec_inner=\"3\" system=\"0\" "
                   "modulation=\"1\" />\n";
        xml += "\t</sat>\n";
    }
    return xml + "</satellites>\n";
}

// Stored names are in lower case, so lowering the name asked for makes the match ignore case. The
// first match wins. A missing header and an empty one both give an empty array; Has tells them
// apart.
QByteArray TestRequest::Header(const QByteArray& name) const
{
    for (const auto& [key, value] : headers) {
        if (key == name.toLower())
            return value;
    }
    return {};
}

bool TestRequest::Has(const QByteArray& name) const
{
    for (const auto& header : headers) {
        if (header.first == name.toLower())
            return true;
    }
    return false;
}

HttpsTestServer::HttpsTestServer(const TestCertificates& certificates, Answer answer)
    : m_answer(std::move(answer))
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(certificates.server);
    configuration.setPrivateKey(certificates.key);
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    // Set before listen, so that the first handshake already has the certificate and key.
    setSslConfiguration(configuration);
    connect(this, &QTcpServer::pendingConnectionAvailable, this, &HttpsTestServer::Accept);
    // With no port given the system picks a free one, which Port reports.
    listen(QHostAddress::LocalHost);
}

void HttpsTestServer::Accept()
{
    // One signal can stand for several waiting connections, so the queue is emptied each time.
    while (QTcpSocket* next = nextPendingConnection()) {
        auto* socket = static_cast<QSslSocket*>(next);
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        // A request can arrive in pieces, so each connection keeps its unread bytes between
        // signals. The buffer is freed with the socket, not at the disconnect, because the read
        // handler may still use it until then.
        auto* buffer = new QByteArray;
        connect(socket, &QObject::destroyed, [buffer] { delete buffer; });
        const auto read = [this, socket, buffer] {
            *buffer += socket->readAll();
            // A blank line ends a request, and one read can hold several. Bytes after the blank
            // line count as the next request, so this fits requests without a body.
            for (qsizetype end; (end = buffer->indexOf("\r\n\r\n")) >= 0;) {
                const QList<QByteArray> lines = buffer->left(end).split('\n');
                buffer->remove(0, end + 4);
                TestRequest request;
                // Trimming removes the carriage return that splitting at the newline leaves. value
                // gives an empty array for a missing part, so a short first line does no harm.
                const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
                request.method = first.value(0);
                request.path = first.value(1);
                for (qsizetype i = 1; i < lines.size(); ++i) {
                    // Only the first colon splits, so "Host: localhost:443" keeps its port in the
                    // value. Lines with no colon or no name are skipped.
                    const qsizetype colon = lines[i].indexOf(':');
                    if (colon > 0)
                        request.headers.append({lines[i].left(colon).trimmed().toLower(),
                                                lines[i].mid(colon + 1).trimmed()});
                }
                m_requests.append(request);
                m_answer(*socket, request);
            }
        };
        connect(socket, &QSslSocket::readyRead, socket, read);
        // Bytes that came in before the connect above may bring no further signal, so they are
        // read at once.
        read();
    }
}

// Without a length the client knows the body's end only by the closed connection, so the answer
// function then has to close the socket itself.
QByteArray HttpsTestServer::Reply(int status, const QByteArray& phrase,
                                  const QList<std::pair<QByteArray, QByteArray>>& headers,
                                  const QByteArray& body, bool withLength)
{
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(status) + ' ' + phrase + "\r\n";
    for (const auto& [name, value] : headers)
        reply += name + ": " + value + "\r\n";
    reply += withLength ? "Content-Length: " + QByteArray::number(body.size()) + "\r\n"
                        : QByteArray("Connection: close\r\n");
    return reply + "\r\n" + body;
}

ConnectTestProxy::ConnectTestProxy(quint16 targetPort) : m_target(targetPort)
{
    connect(this, &QTcpServer::pendingConnectionAvailable, this, &ConnectTestProxy::Accept);
    listen(QHostAddress::LocalHost);
}

void ConnectTestProxy::Accept()
{
    while (QTcpSocket* client = nextPendingConnection()) {
        auto* head = new QByteArray;
        // As a child of client, the outgoing socket is deleted with it.
        auto* target = new QTcpSocket(client);
        connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
        connect(client, &QObject::destroyed, [head] { delete head; });
        // The client hears 200 only once the target is connected; what it sends from then on is
        // relayed.
        connect(target, &QTcpSocket::connected, client,
                [client] { client->write("HTTP/1.1 200 Connection established\r\n\r\n"); });
        connect(target, &QTcpSocket::readyRead, client,
                [client, target] { client->write(target->readAll()); });
        connect(target, &QTcpSocket::disconnected, client, &QTcpSocket::disconnectFromHost);
        connect(client, &QTcpSocket::readyRead, client, [this, client, target, head] {
            if (target->state() == QAbstractSocket::ConnectedState && head->isEmpty()) {
                target->write(client->readAll());
                return;
            }
            *head += client->readAll();
            const qsizetype end = head->indexOf("\r\n\r\n");
            if (end < 0 || target->state() != QAbstractSocket::UnconnectedState)
                return;
            // The host asked for is recorded but not looked up: the tunnel goes to m_target
            // whatever the name, so a name without a DNS entry works.
            m_connects.append(head->left(head->indexOf("\r\n")));
            // Bytes sent right behind the CONNECT head belong to the tunnel. They are saved before
            // head is cleared, and the socket holds them until it is connected.
            const QByteArray early = head->mid(end + 4);
            // The relay branch above runs only while head is empty.
            head->clear();
            target->connectToHost(QHostAddress::LocalHost, m_target);
            if (!early.isEmpty())
                target->write(early);
        });
    }
}

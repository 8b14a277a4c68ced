/*
 * Puts rows on the system clipboard in two forms at once, JSON under a MIME type of its own and
 * plain text, and reads them back. Both writers serialise through SatJson and share one helper, so
 * each copy replaces the whole clipboard. Reading tries the private format first, then JSON found
 * in plain text, and hands other text back for the caller to interpret.
 */
#include "rowclipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QMimeData>

const char* const CRowClipboard::kMimeType = "application/x-talvex-rows+json";

namespace
{

void Put(const QByteArray& json, const QByteArray& text)
{
    // The clipboard takes ownership in setMimeData, so nothing here deletes the object.
    auto* data = new QMimeData;
    data->setData(QLatin1StringView(CRowClipboard::kMimeType), json);
    data->setText(QString::fromUtf8(text));
    QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace

void CRowClipboard::PutSatellites(const std::vector<SatelliteBlock>& satellites)
{
    Put(SatJson::SatellitesJson(satellites), SatJson::SatellitesText(satellites));
}

void CRowClipboard::PutTransponders(const CTransponderList& transponders)
{
    Put(SatJson::TranspondersJson(transponders), SatJson::TranspondersText(transponders));
}

CRowClipboard::Content CRowClipboard::Read()
{
    Content content;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return content;
    QString error;
    // When this format is present its result is final: a failed parse gives Unreadable, without
    // trying the plain text beside it.
    if (data->hasFormat(QLatin1StringView(kMimeType))) {
        if (SatJson::ParseRows(data->data(QLatin1StringView(kMimeType)), content.rows, error)) {
            content.kind = Content::Rows;
        } else {
            content.kind = Content::Unreadable;
            content.text = error;
        }
        return content;
    }
    if (!data->hasText() || data->text().trimmed().isEmpty())
        return content;
    content.text = data->text();
    // A dump opened in a text editor and copied from there is rows too.
    if (content.text.trimmed().startsWith(QLatin1Char('{'))) {
        const QByteArray json = content.text.toUtf8();
        if (SatJson::ParseRows(json, content.rows, error)) {
            content.kind = Content::Rows;
            content.text.clear();
            return content;
        }
        // Rows whose cells the check refuses say why, as on Talvex's own format.
        if (QJsonDocument::fromJson(json).isObject()) {
            // Only well-formed JSON objects end here; text such as "{abc" fails that test and goes
            // on as Text.
            content.kind = Content::Unreadable;
            content.text = error;
            return content;
        }
    }
    content.kind = Content::Text;
    return content;
}

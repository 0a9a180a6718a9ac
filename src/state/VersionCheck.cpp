/*
 * Builds the version query for the maker's server, fetches the answer through HttpGet and compares
 * it with the built-in version. Both sides go through Conv_Version, which turns the text into a
 * four-digit number, so the comparison is plain integer order.
 */
#include "state/VersionCheck.h"

#include "platform/HttpGet.h"
#include "state/Identity.h"

namespace VersionCheck {

QByteArray requestTarget()
{
    return QByteArray("/home/download/GetversionSW.asp?nomesw=") + Identity::SW_Code;
}

int Conv_Version(const QString& Ver_str)
{
    const qsizetype blank = Ver_str.indexOf(QLatin1Char(' '));
    // With a blank, the version is the rest of the text: "VER. 1.002" gives "1.002". Without one,
    // the whole text is used.
    const QString v = (blank < 0 ? Ver_str : Ver_str.mid(blank + 1)).trimmed();
    if (v.size() < 5)
        return -1;
    // The 2nd character is the point; it is skipped without being looked at.
    const QString digits = QString(v[0]) + v[2] + v[3] + v[4];
    int n = 0;
    for (QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        // For "1.002" the digits 1, 0, 0, 2 build 1, 10, 100, 1002.
        n = n * 10 + (c.unicode() - '0');
    }
    return n;
}

bool isNewer(const QString& answer)
{
    const QString r = answer.toUpper().trimmed();
    // "VER. 0.000" is how the server says it does not know this program.
    if (r.isEmpty() || r == QLatin1String("VER. 0.000"))
        return false;
    const int local = Conv_Version(QString::fromLatin1(Identity::SW_Version));
    const int remote = Conv_Version(answer.trimmed());
    // A version that cannot be parsed on either side counts as not newer.
    return local != -1 && remote != -1 && remote > local;
}

bool Check_Version(HttpGet& http)
{
    const HttpHeaders headers = {
        { "Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8" },
        { "User-Agent", "Mozilla/3.0 (compatible; Indy Library)" },
    };
    return isNewer(QString::fromUtf8(http.get(requestTarget(), headers)));
}

} // namespace VersionCheck

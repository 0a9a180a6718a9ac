#pragma once
#include "state/Identity.h"

#include <QString>

// Pages of the maker's web site that the program opens in the browser.
namespace MakerSite {

inline QString url(const char* pathAndQuery)
{
    return QStringLiteral("http://") + QString::fromLatin1(Identity::Maker_Host)
        + QString::fromLatin1(pathAndQuery);
}

inline QString homePage()
{
    return url("/HOME/default.asp?frompg=") + QString::fromLatin1(Identity::SW_Code);
}

inline QString downloadPage() { return url("/Home/download/download.asp#DEVQ488"); }

} // namespace MakerSite

/*
 * Blocks each web engine request whose URL scheme, in lower case, is not file, qrc, data, blob or
 * about.
 */
#include "toolkit/LocalOnlyInterceptor.h"

namespace rewrix {

bool LocalOnlyInterceptor::IsLocalScheme(const QString& scheme) {
    static const QStringList kLocal{"file", "qrc", "data", "blob", "about"};
    return kLocal.contains(scheme.toLower());
}

void LocalOnlyInterceptor::interceptRequest(QWebEngineUrlRequestInfo& info) {
    if (!IsLocalScheme(info.requestUrl().scheme())) {
        info.block(true);
    }
}

} // namespace rewrix

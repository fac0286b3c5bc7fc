#include "platform/desktop/network/environment_proxy.h"

#include <QMap>

#include <gtest/gtest.h>

namespace tarvo::desktop {
namespace {

QNetworkProxy proxy(const QMap<QString, QString>& variables, const QString& host = "tarvo.example") {
    return environmentProxy(host, [&](const char* name) { return variables.value(name); });
}

TEST(EnvironmentProxy, IsNoneWithoutVariables) {
    EXPECT_EQ(proxy({}).type(), QNetworkProxy::NoProxy);
    EXPECT_EQ(proxy({{"https_proxy", " "}}).type(), QNetworkProxy::NoProxy);
    EXPECT_EQ(proxy({{"http_proxy", "http://proxy:3128"}}).type(), QNetworkProxy::NoProxy);
}

TEST(EnvironmentProxy, IsReadWithAndWithoutItsParts) {
    const auto full = proxy({{"https_proxy", "http://jana:secret@proxy.example:3128/"}});
    EXPECT_EQ(full.type(), QNetworkProxy::HttpProxy);
    EXPECT_EQ(full.hostName(), "proxy.example");
    EXPECT_EQ(full.port(), 3128);
    EXPECT_EQ(full.user(), "jana");
    EXPECT_EQ(full.password(), "secret");
    const auto brief = proxy({{"HTTPS_PROXY", "proxy.example"}});
    EXPECT_EQ(brief.hostName(), "proxy.example");
    EXPECT_EQ(brief.port(), 8080);
    const auto socks = proxy({{"all_proxy", "socks5h://127.0.0.1"}});
    EXPECT_EQ(socks.type(), QNetworkProxy::Socks5Proxy);
    EXPECT_EQ(socks.port(), 1080);
}

TEST(EnvironmentProxy, IsTheOneForHTTPSFirst) {
    EXPECT_EQ(proxy({{"ALL_PROXY", "all:1"}, {"https_proxy", "secure:2"}}).hostName(), "secure");
}

TEST(EnvironmentProxy, IsNoneForListedHosts) {
    const QMap<QString, QString> variables{{"https_proxy", "proxy:1"},
                                           {"no_proxy", "localhost, .tarvo.example,,other.org"}};
    EXPECT_EQ(proxy(variables, "tarvo.example").type(), QNetworkProxy::NoProxy);
    EXPECT_EQ(proxy(variables, "get.Tarvo.example").type(), QNetworkProxy::NoProxy);
    EXPECT_EQ(proxy(variables, "other.org").type(), QNetworkProxy::NoProxy);
    EXPECT_EQ(proxy(variables, "another.org").type(), QNetworkProxy::HttpProxy);
    EXPECT_EQ(proxy(variables, "nottarvo.example").type(), QNetworkProxy::HttpProxy);
    EXPECT_EQ(proxy({{"https_proxy", "proxy:1"}, {"NO_PROXY", "*"}}).type(), QNetworkProxy::NoProxy);
}

TEST(EnvironmentProxy, IsNoneWhenItsAddressIsNone) {
    EXPECT_EQ(proxy({{"https_proxy", "http://"}}).type(), QNetworkProxy::NoProxy);
    EXPECT_EQ(proxy({{"https_proxy", "http://proxy:99999"}}).type(), QNetworkProxy::NoProxy);
}

} // namespace
} // namespace tarvo::desktop

#include "ThumbnailImageProvider.h"
#include "ThumbnailCache.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

using Tarnwick::FileIdentity;
using Tarnwick::ThumbnailCache;
using Tarnwick::ThumbnailImageProvider;

namespace {

QByteArray pngOf(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// What the QML engine hands a provider for an image:// address.
QString idOf(const QUrl &source)
{
    return source.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority).mid(1);
}

class ProviderNames : public testing::TestWithParam<const char *>
{
};

TEST_P(ProviderNames, ServesTheFileItsAddressNames)
{
    const FileIdentity identity{QString::fromUtf8(GetParam()), 4096, 1700000000123456789};
    ThumbnailCache cache;
    cache.insert(identity, pngOf({100, 56}));
    ThumbnailImageProvider provider(cache);
    const QUrl source = ThumbnailImageProvider::source(identity);

    EXPECT_EQ(source.scheme(), QStringLiteral("image"));
    EXPECT_EQ(source.host(), QStringLiteral("thumbnail"));
    EXPECT_EQ(ThumbnailImageProvider::identityOf(idOf(source)), identity);
    QSize size;
    EXPECT_EQ(provider.requestImage(idOf(source), &size, {}).size(), QSize(100, 56));
    EXPECT_EQ(size, QSize(100, 56));
}

INSTANTIATE_TEST_SUITE_P(Names, ProviderNames,
                         testing::Values("/out/clip.mp4", "/out/a b#1?x=2.mp4", "/out/100%25.mp4",
                                         "/out/100%.mp4", "/out/Lied über.mp4", "/out/-a:b.mp4"));

TEST(ThumbnailProvider, ServesNothingForAnotherVersionOfTheFile)
{
    const FileIdentity identity{QStringLiteral("/out/clip.mp4"), 10, 20};
    ThumbnailCache cache;
    cache.insert(identity, pngOf({64, 36}));
    ThumbnailImageProvider provider(cache);
    QSize size;
    for (const FileIdentity &other :
         {FileIdentity{identity.path, 11, 20}, FileIdentity{identity.path, 10, 21},
          FileIdentity{QStringLiteral("/out/other.mp4"), 10, 20}}) {
        EXPECT_TRUE(
            provider.requestImage(idOf(ThumbnailImageProvider::source(other)), &size, {}).isNull());
    }
    EXPECT_TRUE(provider.requestImage(QStringLiteral("garbage"), &size, {}).isNull());
    cache.remove(identity.path);
    EXPECT_TRUE(
        provider.requestImage(idOf(ThumbnailImageProvider::source(identity)), &size, {}).isNull());
}

} // namespace

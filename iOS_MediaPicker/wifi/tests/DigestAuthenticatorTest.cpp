#include "DigestAuthenticator.h"

#include <gtest/gtest.h>

using iOS_MediaPicker::DigestAuthenticator;
using Algorithm = DigestAuthenticator::Algorithm;
using Verdict = DigestAuthenticator::Verdict;

namespace {

// RFC 7616 section 3.9.1: user "Mufasa", password "Circle of Life".
struct RfcVector
{
    Algorithm algorithm;
    const char *response;
};

class RfcExample : public testing::TestWithParam<RfcVector>
{
};

TEST_P(RfcExample, GivesTheRequestDigestOfTheRfc)
{
    EXPECT_EQ(DigestAuthenticator::response(
                  GetParam().algorithm, "Mufasa", "http-auth@example.org", "Circle of Life", "GET",
                  "/dir/index.html", "7ypf/xlj9XXwfDPEoM4URrv/xwf94BcCAzFZH4GiTo0v", "00000001",
                  "f2/wE4q74E6zIJEtWaHKaf5wv/H5QzzpXusqGemxURZJ"),
              QByteArray(GetParam().response));
}

INSTANTIATE_TEST_SUITE_P(
    Digest, RfcExample,
    testing::Values(RfcVector{Algorithm::Md5, "8ca523f5e9506fed4657c9700eebdbec"},
                    RfcVector{Algorithm::Sha256,
                              "753927fa0e85d155564e2e272a28d1802ca10daf4496794697"
                              "cf8db5856cb6c1"}));

TEST(DigestParameters, ParsesTokensQuotedStringsAndEscapes)
{
    const auto fields = DigestAuthenticator::parameters(
        R"(Digest username="a\"b", realm="r, s",nc=00000001 , qop=auth)");
    EXPECT_EQ(fields.value("username"), "a\"b");
    EXPECT_EQ(fields.value("realm"), "r, s");
    EXPECT_EQ(fields.value("nc"), "00000001");
    EXPECT_EQ(fields.value("qop"), "auth");
}

TEST(DigestParameters, RefusesOtherSchemesAndBrokenLists)
{
    for (const char *header :
         {"Basic dXNlcjpwYXNz", "Digest username=\"open", "Digest realm", "Digest a=1, a=2", ""}) {
        EXPECT_TRUE(DigestAuthenticator::parameters(header).isEmpty()) << header;
    }
}

class DigestVerify : public testing::Test
{
protected:
    QByteArray nonce()
    {
        return DigestAuthenticator::parameters(auth.challenges(false).first()).value("nonce");
    }

    QByteArray header(const QByteArray &nonceValue, const QByteArray &secret, int nc,
                      const QByteArray &algorithm = "SHA-256")
    {
        const QByteArray count = QByteArray::number(nc, 16).rightJustified(8, '0');
        const QByteArray response = DigestAuthenticator::response(
            algorithm == "MD5" ? Algorithm::Md5 : Algorithm::Sha256, "anyone", "realm", secret,
            "POST", "/upload", nonceValue, count, "c1");
        return "Digest username=\"anyone\", realm=\"realm\", nonce=\"" + nonceValue +
               "\", uri=\"/upload\", algorithm=" + algorithm + ", qop=auth, nc=" + count +
               ", cnonce=\"c1\", response=\"" + response + "\"";
    }

    Verdict verify(const QByteArray &authorization, bool consume = true)
    {
        return auth.verify(authorization, "POST", "/upload", consume);
    }

    DigestAuthenticator auth{"realm", "1234"};
};

TEST_F(DigestVerify, OffersSha256ThenMd5WithQopAuth)
{
    const QList<QByteArray> challenges = auth.challenges(false);
    ASSERT_EQ(challenges.size(), 2);
    EXPECT_EQ(DigestAuthenticator::parameters(challenges[0]).value("algorithm"), "SHA-256");
    EXPECT_EQ(DigestAuthenticator::parameters(challenges[1]).value("algorithm"), "MD5");
    for (const QByteArray &challenge : challenges) {
        const auto fields = DigestAuthenticator::parameters(challenge);
        EXPECT_EQ(fields.value("qop"), "auth");
        EXPECT_FALSE(fields.contains("stale"));
        EXPECT_EQ(DigestAuthenticator::parameters(auth.challenges(true)[0]).value("stale"), "true");
    }
}

TEST_F(DigestVerify, AcceptsTheSecretWithEitherAlgorithmAndAnyUserName)
{
    EXPECT_EQ(verify(header(nonce(), "1234", 1)), Verdict::Accepted);
    EXPECT_EQ(verify(header(nonce(), "1234", 1, "MD5")), Verdict::Accepted);
    EXPECT_EQ(verify(header(nonce(), "4321", 1)), Verdict::WrongSecret);
}

TEST_F(DigestVerify, RefusesARepeatedNonceCountInAnyOrder)
{
    const QByteArray n = nonce();
    EXPECT_EQ(verify(header(n, "1234", 2)), Verdict::Accepted);
    EXPECT_EQ(verify(header(n, "1234", 1)), Verdict::Accepted);
    EXPECT_EQ(verify(header(n, "1234", 2)), Verdict::Replayed);
    EXPECT_EQ(verify(header(n, "1234", 1)), Verdict::Replayed);
    EXPECT_EQ(verify(header(n, "1234", 3)), Verdict::Accepted);
}

TEST_F(DigestVerify, ACheckWithoutConsumingLeavesTheCountUsable)
{
    const QByteArray h = header(nonce(), "1234", 1);
    EXPECT_EQ(verify(h, false), Verdict::Accepted);
    EXPECT_EQ(verify(h), Verdict::Accepted);
    EXPECT_EQ(verify(h), Verdict::Replayed);
}

TEST_F(DigestVerify, UnknownOrExpiredNoncesAreStaleWhateverTheSecret)
{
    DigestAuthenticator expiring("realm", "1234", std::chrono::milliseconds(0));
    const QByteArray old =
        DigestAuthenticator::parameters(expiring.challenges(false).first()).value("nonce");
    EXPECT_EQ(expiring.verify(header(old, "1234", 1), "POST", "/upload"), Verdict::Stale);
    EXPECT_EQ(expiring.verify(header(old, "0000", 1), "POST", "/upload"), Verdict::Stale);
    EXPECT_EQ(verify(header("never-issued", "1234", 1)), Verdict::Stale);
}

TEST_F(DigestVerify, MalformedCredentialsAreMissing)
{
    const QByteArray good = header(nonce(), "1234", 1);
    struct Case
    {
        const char *what;
        QByteArray header;
    };
    const Case cases[] = {
        {"no header", ""},
        {"other realm", QByteArray(good).replace("realm=\"realm\"", "realm=\"other\"")},
        {"other uri", QByteArray(good).replace("uri=\"/upload\"", "uri=\"/x\"")},
        {"qop auth-int", QByteArray(good).replace("qop=auth", "qop=auth-int")},
        {"unknown algorithm", QByteArray(good).replace("algorithm=SHA-256", "algorithm=SHA-1")},
        {"short nc", QByteArray(good).replace("nc=00000001", "nc=1")},
        {"no cnonce", QByteArray(good).replace("cnonce=\"c1\"", "x=\"c1\"")},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(verify(c.header), Verdict::Missing) << c.what;
    }
}

TEST_F(DigestVerify, ANewSecretReplacesTheOld)
{
    auth.setSecret("9876");
    EXPECT_EQ(verify(header(nonce(), "1234", 1)), Verdict::WrongSecret);
    EXPECT_EQ(verify(header(nonce(), "9876", 1)), Verdict::Accepted);
}

} // namespace

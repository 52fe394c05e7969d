/*
 * Plays an SMTP server for the mail sender and checks the conversation between them. Send starts
 * the server, polls the transfer until it has a result and reports its success, while Serve
 * answers the commands and appends what it reads to mHeard, which the tests then search. mHeard is
 * not cleared between sends, so a test that sends twice searches both conversations.
 */
#include "engine/device/system/SystemNetwork.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"
#include "support/WorldTest.h"

#include <openssl/pem.h>
#include <openssl/ssl.h>

using namespace Engine;
using testing::HasSubstr;
using testing::Not;

namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Sends mail to an SMTP server on the loopback, whose certificate is signed by itself.
class MailTest : public WorldTest {
protected:
    MailTest() {
        const Owned<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
        const Owned<X509> certificate(X509_new(), X509_free);
        X509_NAME* name = X509_get_subject_name(certificate.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // The issuer is the subject itself, so the file written below can be handed to Send as the
        // authority that vouches for the server.
        X509_set_issuer_name(certificate.get(), name);
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
        X509_set_pubkey(certificate.get(), key.get());
        // The signature covers the names, dates and key, so it has to come after they are set.
        X509_sign(certificate.get(), key.get(), EVP_sha256());
        SSL_CTX_use_certificate(mTls.get(), certificate.get());
        SSL_CTX_use_PrivateKey(mTls.get(), key.get());
        PEM_write_bio_X509(Owned<BIO>(BIO_new_file(mAuthority.c_str(), "w"), BIO_free_all).get(), certificate.get());
    }

    bool Send(const std::string& authorities) {
        const LoopbackServer server([this](int socket) { Serve(socket); });
        mMail.port = server.Port();
        const auto transfer = SystemNetwork(authorities).Send(mMail);
        return AwaitOutside([&] { return transfer->Poll(); }) && transfer->Poll()->IsSuccess();
    }

    void Serve(int socket) {
        Owned<BIO> stream(BIO_new_socket(socket, BIO_NOCLOSE), BIO_free_all);
        const auto hear = [&](std::string_view end) {
            std::string text;
            // Reading single bytes takes nothing beyond the line's end, as what follows STARTTLS
            // belongs to the TLS handshake. A closed connection gives an empty text, which ends
            // the loop below.
            for (char c = 0; !text.ends_with(end) && BIO_read(stream.get(), &c, 1) == 1;)
                text += c;
            mHeard += text;
            return text;
        };
        BIO_puts(stream.get(), "220 ready\r\n");
        for (std::string line; !(line = hear("\r\n")).empty();) {
            if (line.starts_with("EHLO")) {
                BIO_puts(stream.get(), mOffersTls ? "250-hi\r\n250-STARTTLS\r\n" : "250-hi\r\n");
                // AUTH is offered without TLS too, so it is up to the client to hold the password
                // back.
                BIO_puts(stream.get(), "250 AUTH PLAIN\r\n");
            } else if (line.starts_with("STARTTLS")) {
                BIO_puts(stream.get(), "220 go on\r\n");
                // The socket's BIO is released before the reset, which would otherwise free it
                // under the TLS layer stacked on it.
                stream.reset(BIO_push(BIO_new_ssl(mTls.get(), 0), stream.release()));
            } else if (line.starts_with("AUTH")) {
                BIO_puts(stream.get(), "334 \r\n");
                hear("\r\n");
                BIO_puts(stream.get(), "235 welcome\r\n");
            } else {
                if (line.starts_with("DATA") && BIO_puts(stream.get(), "354 go on\r\n") > 0)
                    hear("\r\n.\r\n");
                BIO_puts(stream.get(), "250 ok\r\n");
            }
        }
    }

    TempFolder mFolder;
    std::string mAuthority = mFolder.Path() / "authority.pem";
    Owned<SSL_CTX> mTls{SSL_CTX_new(TLS_server_method()), SSL_CTX_free};
    bool mOffersTls = true;
    std::string mHeard;
    Mail mMail{"127.0.0.1", 0, "me@a.test", "secret", "you@b.test", {"cc@c.test"}, "Hi\r\nBcc: x", "one\n.\né"};
};

TEST_F(MailTest, SignsInAndDeliversOverTls) {
    ASSERT_TRUE(Send(mAuthority)) << mHeard;
    // The subject's line break arrives as =0D=0A and so cannot begin a Bcc header, and the body's
    // lone dot arrives as =2E and so cannot end the message early.
    for (const char* part : {"STARTTLS", "AG1lQGEudGVzdABzZWNyZXQ=", "MAIL FROM:<me@a.test>", "RCPT TO:<you@b.test>",
                             "RCPT TO:<cc@c.test>", "Subject: =?UTF-8?Q?Hi=0D=0ABcc=3A=20x?=\r\n",
                             "\r\n\r\none\r\n=2E\r\n=C3=A9\r\n.\r\n"})
        EXPECT_THAT(mHeard, HasSubstr(part));
}

TEST_F(MailTest, KeepsThePasswordFromAServerThatIsUntrustedOrHasNoTls) {
    EXPECT_FALSE(Send(""));
    mOffersTls = false;
    EXPECT_FALSE(Send(mAuthority));
    EXPECT_THAT(mHeard, testing::AllOf(HasSubstr("EHLO"), Not(HasSubstr("AUTH"))));
}

TEST_F(MailTest, RefusesAnAddressThatHoldsACommand) {
    // The bracket and line break would end this recipient's command and begin another, so nothing
    // may be sent at all.
    mMail.copies = {"a@b.test>\r\nRCPT TO:<c@d.test"};
    EXPECT_FALSE(Send(mAuthority));
    EXPECT_EQ(mHeard, "");
}

} // namespace

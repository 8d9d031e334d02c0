/*
 * Checks the layers that turn a VDV barcode into a ticket, from the bottom up: RSA message
 * recovery, the certificate chain, the barcode parser and the decoded ticket data. A barcode
 * carries a signature, a ticket certificate and the reference of the authority that issued it; the
 * authority's key unwraps the certificate, and the key found there recovers the ticket data.
 * Inputs are built from test keys, then damaged in one place per case, so that a given check has
 * to refuse them. The root CA reference is process-wide, so a test that changes it must put it
 * back.
 */
#include "support/gadgetproperty.h"
#include "support/vdvbuilder.h"

#include "tickets/vdv/cvcertificate.h"
#include "tickets/vdv/rsamessagerecovery.h"
#include "tickets/vdv/vdvticket.h"

#include <QRegularExpression>
#include <QTest>

using namespace Orvane;
using namespace Orvane::Test;

// Runs one recovery from key to output. Failure is not reported by a return value: the output is
// then empty and a warning is logged, so callers tell a failure from a valid but empty message by
// the warning. Lengths are passed as 16 bits, which bounds inputs to 65535 bytes.
static QByteArray recover(const QByteArray &modulus, const QByteArray &exponent, const QByteArray &data)
{
    RsaMessageRecovery rsa;
    rsa.setKey(reinterpret_cast<const uint8_t *>(modulus.constData()), uint16_t(modulus.size()),
        reinterpret_cast<const uint8_t *>(exponent.constData()), uint16_t(exponent.size()));
    rsa.recover(reinterpret_cast<const uint8_t *>(data.constData()), uint16_t(data.size()));
    return rsa.output();
}

class VdvTest : public QObject
{
    Q_OBJECT
private:
    TestRsaKey m_root;
    TestRsaKey m_authority;
    TestRsaKey m_ticket;
    // Signs a barcode whose certificate holds the key of m_ticket, so that recovery with the
    // certified key has to fail.
    TestRsaKey m_other;
    QByteArray m_ticketCert;

    // Builds an intact barcode: the data is signed with the same key that m_ticketCert certifies,
    // and the reference at the end names the authority that issued this certificate. The failure
    // cases swap one of these parts.
    QByteArray barcode(const VdvTicketFields &fields = {}) const
    {
        return vdvBarcode(vdvTicketData(fields), m_ticket, m_ticketCert, testPkiAuthorityCar);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_root = testPkiKey(QStringLiteral("root"));
        m_authority = testPkiKey(QStringLiteral("authority"));
        m_ticket = testPkiKey(QStringLiteral("ticket"));
        m_other = testPkiKey(QStringLiteral("rsp6"));
        m_ticketCert = testPkiTicketCertificate();
        // The sizes used further down depend on this key: a signature by the root is 248 bytes
        // long and holds 226 bytes of message, since header, hash and trailer take 1 + 20 + 1 =
        // 22.
        QCOMPARE(m_root.size(), 248);
        QVERIFY(!m_ticketCert.isEmpty());
        CvCertificate::setRootCaReference(testPkiRootCar);
    }

    void testRecovery_data()
    {
        // With the exponent 1 the public operation gives its input back, so the frame is what we write.
        QTest::addColumn<QByteArray>("modulus");
        QTest::addColumn<QByteArray>("exponent");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QString>("warning");

        const QByteArray one("\x01", 1);
        const QByteArray data(100, 'd');
        const QByteArray hash(20, 'h');
        // The frame is 1 + 100 + 20 + 1 = 122 bytes: header 6A, message, hash, trailer BC. The
        // modulus of the same length made of FF bytes is larger than the frame, so raising to the
        // power 1 leaves the frame unchanged. The twenty 'h' are no real hash, and the recovery is
        // still expected to return the message.
        const auto frame = QByteArray("\x6a", 1) + data + hash + QByteArray("\xbc", 1);
        QTest::newRow("122 bytes") << QByteArray(122, '\xff') << one << frame << data << QString();
        QTest::newRow("21 bytes") << QByteArray(21, '\xff') << one
                                  << (QByteArray("\x6a", 1) + QByteArray(19, 'h') + QByteArray("\xbc", 1))
                                  << QByteArray() << QStringLiteral("^RSA message recovery failed:");
        // 22 bytes is the smallest complete frame. It yields the same empty output as the 21-byte
        // case above, but it counts as a success, so no warning is expected for it.
        QTest::newRow("22 bytes, no data")
            << QByteArray(22, '\xff') << one << (QByteArray("\x6a", 1) + QByteArray(20, 'h') + QByteArray("\xbc", 1))
            << QByteArray() << QString();
        auto noHeader = frame;
        noHeader[0] = 0x4a;
        QTest::newRow("no 6A header") << QByteArray(122, '\xff') << one << noHeader << QByteArray()
                                      << QStringLiteral("^RSA message recovery failed:");
        auto noTrailer = frame;
        // Index 121 is the last byte of the 122-byte frame, where the trailer stands.
        noTrailer[121] = char(0xbb);
        QTest::newRow("no BC trailer") << QByteArray(122, '\xff') << one << noTrailer << QByteArray()
                                       << QStringLiteral("^RSA message recovery failed:");
        QTest::newRow("input longer than the modulus")
            << QByteArray(121, '\xff') << one << frame << QByteArray() << QStringLiteral("^RSA error:");
        QTest::newRow("no modulus") << QByteArray() << one << frame << QByteArray() << QStringLiteral("^RSA error:");

        QByteArray remainder;
        const auto message = QByteArray(150, 'm');
        // The ticket key has 128 bytes, so 128 - 22 = 106 bytes of the 150-byte message fit into
        // the signature. The other 44 go into the remainder, which recovery does not return.
        QTest::newRow("real key") << m_ticket.n << m_ticket.e << iso9796Signature(message, m_ticket, &remainder)
                                  << message.left(106) << QString();
    }
    void testRecovery()
    {
        QFETCH(QByteArray, modulus);
        QFETCH(QByteArray, exponent);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, output);
        QFETCH(QString, warning);
        if (!warning.isEmpty()) {
            // An announced message is swallowed, and QtTest also fails the test if it does not
            // arrive. The announcement therefore has to come before the call that logs it, and
            // cases that expect no warning must not announce one.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        }
        QCOMPARE(recover(modulus, exponent, input), output);
    }

    void testCertificateChain()
    {
        const auto root = CvCertificate::loadCaCertificate(testPkiRootCar);
        QVERIFY(root.isValid());
        QCOMPARE(root.type(), CvCertificate::DecryptedKey);
        QCOMPARE(root.modulusSize(), 248);
        QCOMPARE(root.modulus(), m_root.n);

        // the authority's file name has hexadecimal letters; its body is enciphered under the root
        const auto authority = CvCertificate::loadCaCertificate(testPkiAuthorityCar);
        QVERIFY(authority.isValid());
        QCOMPARE(authority.type(), CvCertificate::EncryptedKey);
        QVERIFY(!authority.needsCaKey());
        QCOMPARE(authority.modulusSize(), 192);
        QCOMPARE(authority.modulus(), m_authority.n);
        QCOMPARE(authority.exponent(), QByteArray::fromHex("00010001"));
        QCOMPARE(authority.caReference(), testPkiRootCar);
        QCOMPARE(authority.holderReference(), testPkiAuthorityCar);

        // The appended bytes stand for whatever follows the certificate in a barcode: size() must
        // report the element's own length, because a caller needs it to find the next element.
        // Until the authority is supplied, the certificate knows its form but is not valid, as its
        // key is still enciphered.
        CvCertificate cert(m_ticketCert + QByteArray("trailing"), 0);
        QCOMPARE(cert.type(), CvCertificate::EncryptedKey);
        QVERIFY(cert.needsCaKey());
        QVERIFY(!cert.isValid());
        QCOMPARE(cert.size(), m_ticketCert.size());
        cert.setCaCertificate(authority);
        QVERIFY(cert.isValid());
        QCOMPARE(cert.modulusSize(), 128);
        QCOMPARE(cert.modulus(), m_ticket.n);
        QCOMPARE(cert.caReference(), testPkiAuthorityCar);

        // The file name is the reference in upper-case hexadecimal: the letters ORVTX become
        // 4F52565458 and the three bytes after them 012401. No file exists for this one, so
        // loading logs a warning and gives an invalid certificate.
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(QStringLiteral("^Failed to open CA cert file \":/org.yelk.vorn/orvane/vdv/certs/"
                                              "4F52565458012401.vdv-cert\"")));
        QVERIFY(!CvCertificate::loadCaCertificate(QByteArray("ORVTX\x01\x24\x01", 8)).isValid());

        // a root named by the setting whose body is enciphered ends the chain instead of loading itself forever
        CvCertificate::setRootCaReference(testPkiAuthorityCar);
        const auto encipheredRoot = CvCertificate::loadCaCertificate(testPkiAuthorityCar);
        // The root reference is restored before the checks, not after them. A failing QVERIFY
        // returns from the function at once, and the tests that follow would then run with the
        // wrong root.
        CvCertificate::setRootCaReference(testPkiRootCar);
        QVERIFY(!encipheredRoot.isValid());
        QVERIFY(encipheredRoot.needsCaKey());
    }

    void testCertificateForms()
    {
        const auto rootCert = CvCertificate::loadCaCertificate(testPkiRootCar);
        const auto authorityBody
            = vdvCertificateBody(3, testPkiRootCar, testPkiAuthorityCar, m_authority.n, m_authority.e);

        // plain body next to a signature: the plain kind wins
        const auto both
            = berElement(0x7f21, berElement(0x5f4e, authorityBody) + berElement(0x5f37, QByteArray(248, '\x01')));
        QCOMPARE(CvCertificate(both, 0).type(), CvCertificate::DecryptedKey);
        QCOMPARE(CvCertificate(both, 0).modulus(), m_authority.n);

        // a plain body too short for its key fields is no body, also next to a usable enciphered one
        const auto wrapped = vdvWrappedCertificate(authorityBody, m_root);
        const BER::Element wrappedElement(wrapped, 0);
        // The plain body is cut to 100 bytes, too few for the authority's 192-byte modulus. Behind
        // it go the contents of the wrapped certificate without their outer 7F21 header, so
        // signature and remainder are siblings of the short body. The type stays DecryptedKey:
        // there is no falling back to the enciphered form.
        const auto shortPlain = berElement(0x7f21,
            berElement(0x5f4e, authorityBody.left(100))
                + QByteArray(
                    reinterpret_cast<const char *>(wrappedElement.contentData()), wrappedElement.contentSize()));
        const CvCertificate shortCert(shortPlain, 0);
        QCOMPARE(shortCert.type(), CvCertificate::DecryptedKey);
        QVERIFY(!shortCert.isValid());
        QVERIFY(shortCert.modulus().isEmpty());

        // a body that fits the signature entirely needs no remainder
        const auto ticketBody = vdvCertificateBody(4, testPkiRootCar, testPkiAuthorityCar, m_ticket.n, m_ticket.e);
        // Padding the body to 226 bytes fills the message part of a 248-byte signature exactly,
        // 248 - 22. Nothing is left over, which is why the element 5F38 must be absent and
        // unwrapping must work without it.
        const auto whole = vdvWrappedCertificate(ticketBody.leftJustified(226, '\0'), m_root);
        QVERIFY(!BER::Element(whole, 0).find(0x5f38).isValid());
        CvCertificate wholeCert(whole, 0);
        wholeCert.setCaCertificate(rootCert);
        QVERIFY(wholeCert.isValid());
        QCOMPARE(wholeCert.modulus(), m_ticket.n);

        // the remainder element replaced by another one
        auto noRemainder = wrapped;
        // The new tag is as long as the old one, so the lengths of the enclosing elements still
        // hold. The certificate remains readable, and just the lookup of the remainder fails once
        // the authority's key is applied.
        noRemainder.replace(noRemainder.indexOf(QByteArray::fromHex("5f38")), 2, QByteArray::fromHex("5f39"));
        CvCertificate noRemainderCert(noRemainder, 0);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Invalid signature remainder! false 0")));
        QTest::ignoreMessage(QtWarningMsg, "decrypting certificate key failed!");
        noRemainderCert.setCaCertificate(rootCert);
        QCOMPARE(noRemainderCert.type(), CvCertificate::Invalid);

        // unwrapped with the wrong authority
        CvCertificate wrongKey(wrapped, 0);
        // The body was enciphered with the 248-byte root key, while the authority offered here has
        // a modulus of 192 bytes, so the signature is longer than the modulus and recovery refuses
        // it. Two messages follow, one from the RSA layer and one from the certificate.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^RSA")));
        QTest::ignoreMessage(QtWarningMsg, "decrypting certificate key failed!");
        wrongKey.setCaCertificate(CvCertificate::loadCaCertificate(testPkiAuthorityCar));
        QVERIFY(!wrongKey.isValid());

        // an invalid authority changes nothing
        CvCertificate untouched(wrapped, 0);
        QTest::ignoreMessage(QtWarningMsg, "Invalid CA certificate.");
        untouched.setCaCertificate(CvCertificate());
        QVERIFY(untouched.needsCaKey());

        QTest::ignoreMessage(QtWarningMsg, "Invalid certificate content: neither a key nor a signature!");
        // Three ways to be no certificate: the right outer tag without a key or signature inside,
        // a wrong outer tag around a good body, and an offset of 5 that does not point at the
        // start of the element. The last one reports size 0.
        QCOMPARE(CvCertificate(berElement(0x7f21, berElement(0x42, testPkiRootCar)), 0).type(), CvCertificate::Invalid);
        QCOMPARE(CvCertificate(berElement(0x7f4e, authorityBody), 0).type(), CvCertificate::Invalid);
        QCOMPARE(CvCertificate(wrapped, 5).size(), 0);

        // an unknown profile has no modulus
        auto unknownProfile = authorityBody;
        // The first byte of the body is the profile identifier; the remaining bytes stay as they
        // were, so the key material is present but cannot be located.
        unknownProfile[0] = 5;
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("^Unknown certificate profile identifier")));
        QVERIFY(CvCertificate(vdvPlainCertificate(unknownProfile), 0).modulus().isEmpty());
    }

    void testParse()
    {
        const auto data = barcode();
        QVERIFY(VdvTicketParser::maybeVdvTicket(data));
        // The CA reference stands at the very end of the barcode, so cutting the data after 351
        // bytes loses it along with part of the certificate. The cheap check must notice this
        // without any decryption.
        QVERIFY(!VdvTicketParser::maybeVdvTicket(data.left(351)));
        VdvTicketParser parser;
        QVERIFY(parser.parse(data));
        const auto ticket = parser.ticket();
        QVERIFY(!ticket.isEmpty());
        QCOMPARE(ticket.rawData(), data);
        QCOMPARE(ticket.issuerId(), 6262);
        QCOMPARE(ticket.operatorId(), 6100);
        QCOMPARE(ticket.ticketNumber(), QStringLiteral("123456789"));
        QCOMPARE(ticket.beginDateTime(), QDateTime({ 2024, 5, 1 }, { 0, 0 }));
        QCOMPARE(ticket.endDateTime(), QDateTime({ 2024, 6, 1 }, { 3, 0 }));
        QCOMPARE(ticket.serviceClass(), VdvTicket::SecondClass);
        QCOMPARE(ticket.person().givenName(), QStringLiteral("Erika"));
        QCOMPARE(ticket.person().familyName(), QStringLiteral("Mustermann"));

        // the records at their places
        QCOMPARE(ticket.header().productId(), 9999u);
        QCOMPARE(ticket.productData().type(), 0x85u);
        const auto basic = ticket.productData().find(0xda);
        // The product block nests its records as tagged elements: DA holds the basic data and DB
        // the traveller. Each is found by its tag and its content is then read as the matching
        // record, so the order within the block does not matter here.
        QCOMPARE(VdvTicketBasicData(basic.contentData(), basic.contentSize()).price(), 4900u);
        const auto traveler = ticket.productData().find(0xdb);
        QCOMPARE(VdvTicketTravelerData(traveler.contentData(), traveler.contentSize()).birthDate(), QDate(1985, 7, 14));
        QCOMPARE(ticket.commonTransactionData().terminalNumber(), 42u);
        QCOMPARE(ticket.commonTransactionData().transactionDateTime(), QDateTime({ 2024, 4, 29 }, { 0, 0 }));
        QCOMPARE(ticket.commonTransactionData().locationNumber(), 8000u);
        QCOMPARE(ticket.productSpecificTransactionData().type(), 0x8au);
        QCOMPARE(ticket.issueData().version(), 1u);
        QCOMPARE(ticket.issueData().samId(), 0x0a0b0cu);
        QCOMPARE(ticket.trailer().version(), 0x0110u);

        // gadget properties, as scripts and filters read them
        QCOMPARE(gadgetProperty(ticket, "issuerId").toInt(), 6262);
        QCOMPARE(gadgetProperty(ticket, "ticketNumber").toString(), QStringLiteral("123456789"));
    }

    void testParseFailures_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("message");

        const auto data = vdvTicketData({});
        const auto plainCert = vdvPlainCertificate(
            vdvCertificateBody(4, testPkiAuthorityCar, QByteArray("ORVTT\x01\x24\x01", 8), m_ticket.n, m_ticket.e));
        QTest::newRow("plain certificate in the barcode") << vdvBarcode(data, m_ticket, plainCert, testPkiAuthorityCar)
                                                          << QStringLiteral("^Failed to decode CV certificate.");
        QTest::newRow("unknown authority")
            << vdvBarcode(data, m_ticket, m_ticketCert, QByteArray("ORVTX\x01\x24\x01", 8))
            << QStringLiteral("^Could not find CA certificate \"4f52565458012401\"");
        // these used to give an empty ticket and success
        QTest::newRow("signed with another key") << vdvBarcode(data, m_other, m_ticketCert, testPkiAuthorityCar)
                                                 << QStringLiteral("^RSA message recovery failed:");
        VdvTicketFields badTrailer;
        badTrailer.trailerIdentifier = "VDX";
        const auto badData = vdvTicketData(badTrailer);
        QTest::newRow("ticket data fails its checks")
            << (vdvBarcode(badData, m_ticket, m_ticketCert, testPkiAuthorityCar))
            << QStringLiteral("^Invalid ticket trailer");

        auto noCar = barcode();
        // The reference is the last element, 10 bytes long: tag 42, a length byte and 8 bytes of
        // content. Its tag is thus at size - 10, and turning it into 43 hides the reference. The
        // next case replaces the same 10 bytes by an element with 5 bytes of content.
        noCar[noCar.size() - 10] = 0x43;
        QTest::newRow("no CA reference") << noCar << QString();
        QTest::newRow("short CA reference")
            << (vdvBarcode(data, m_ticket, m_ticketCert, testPkiAuthorityCar).left(barcode().size() - 10)
                   + berElement(0x42, "ORVTA"))
            << QString();
        // Dropping the first byte leaves the data without the signature's tag at its start.
        QTest::newRow("no signature") << barcode().mid(1) << QString();
        QTest::newRow("empty") << QByteArray() << QString();
    }
    void testParseFailures()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, message);
        if (!message.isEmpty()) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(message));
        }
        VdvTicketParser parser;
        // The good barcode is parsed first so that the parser holds a ticket; without it, the last
        // check could not show that a failed parse leaves the earlier state alone.
        QVERIFY(parser.parse(barcode()));
        QVERIFY(!parser.parse(data));
        // the previous ticket stays
        QCOMPARE(parser.ticket().ticketNumber(), QStringLiteral("123456789"));
    }

    void testTicketData_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("warning");

        VdvTicketFields fields;
        fields.travelerName = "Max#Musti"; // 111 bytes in all
        const auto smallest = vdvTicketData(fields);
        QCOMPARE(smallest.size(), 111);
        QTest::newRow("111 bytes") << smallest << QString();
        QTest::newRow("110 bytes") << smallest.left(110) << QStringLiteral("^Ticket data too small 110");
        // Byte 18 is where the product block begins, right behind the header. Changing its tag
        // from 85 to 86 leaves size and contents intact, so the tag check alone can refuse it.
        auto wrongProduct = smallest;
        wrongProduct[18] = char(0x86);
        QTest::newRow("no product block") << wrongProduct << QStringLiteral("^Invalid product block false");
        auto wrongTransaction = smallest;
        // The sum is the offset of the transaction block: 18 for the header, 2 for the tag and
        // length of the product block, 19 + 16 for the two elements in it and 17 for the common
        // transaction data, which makes 72. The expected warning repeats this offset and the total
        // of 111. The 16 depends on the nine-letter traveller name chosen above.
        wrongTransaction[18 + 2 + 19 + 16 + 17] = char(0x8b);
        QTest::newRow("no product transaction block")
            << wrongTransaction << QStringLiteral("^Invalid product transaction block false 72 111");
        VdvTicketFields longTransaction;
        // The longer block lets the data be cut to 120 bytes, above the minimum of 111. The first
        // size check passes, and the later one, made when the place of the trailer is known, has
        // to catch it.
        longTransaction.transactionData = QByteArray(30, 't');
        QTest::newRow("no room for issue data and trailer")
            << vdvTicketData(longTransaction).left(120)
            << QStringLiteral("^Ticket data too small for VDV ticket trailer");
        VdvTicketFields padded;
        padded.padding = "unused";
        QTest::newRow("bytes before the trailer") << vdvTicketData(padded) << QString();
        VdvTicketFields otherTrailer;
        otherTrailer.trailerIdentifier = "VDX";
        // The number in the message is the trailer version, 272 in decimal being the 0x0110 that
        // testParse expects.
        QTest::newRow("trailer identifier")
            << vdvTicketData(otherTrailer) << QStringLiteral("^Invalid ticket trailer identifier: \"VDX\" 272");
    }
    void testTicketData()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, warning);
        if (!warning.isEmpty()) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        }
        const VdvTicket ticket(data, QByteArray("raw"));
        QCOMPARE(ticket.isEmpty(), !warning.isEmpty());
        QCOMPARE(ticket.ticketNumber().isNull(), !warning.isEmpty());
        // Getters must work on an empty ticket too and give neutral values, since a caller may ask
        // before it tests isEmpty().
        if (ticket.isEmpty()) {
            QVERIFY(!ticket.beginDateTime().isValid());
            QCOMPARE(ticket.issuerId(), 0);
            QCOMPARE(ticket.serviceClass(), VdvTicket::UnknownClass);
            QVERIFY(!ticket.header().isValid());
        }
    }

    void testTicketProperties_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("serviceClass");
        QTest::addColumn<uint>("ticketId");
        QTest::addColumn<QString>("givenName");
        QTest::addColumn<QString>("familyName");
        QTest::addColumn<QString>("fullName");
        QTest::addColumn<int>("expectedClass");

        QTest::newRow("given#family") << QByteArray("Erika#Mustermann") << 1 << 1u << "Erika"
                                      << "Mustermann" << QString() << int(VdvTicket::FirstClass);
        QTest::newRow("initials") << QByteArray("E@M") << 2 << 1u << "E"
                                  << "M" << QString() << int(VdvTicket::SecondClass);
        QTest::newRow("initial without family")
            << QByteArray("E@") << 3 << 1u << "E" << QString() << QString() << int(VdvTicket::FirstClassUpgrade);
        QTest::newRow("leading #") << QByteArray("#Mustermann") << 4 << 1u << QString() << QString() << "#Mustermann"
                                   << int(VdvTicket::UnknownClass);
        // The length of 12 is given explicitly because a C string would end at the NUL: one byte
        // for J, two for the umlaut, four for "rgen", the NUL and "junk". The identifier
        // 0xffffffff checks that the number is printed unsigned, as 4294967295.
        QTest::newRow("UTF-8, NUL ends the name")
            << QByteArray("J\xc3\xbcrgen\0junk", 12) << 0 << 0xffffffffu << QString() << QString()
            << QStringLiteral("J\u00fcrgen") << int(VdvTicket::UnknownClass);
        QTest::newRow("no name") << QByteArray() << 2 << 1u << QString() << QString() << QString()
                                 << int(VdvTicket::SecondClass);
    }
    void testTicketProperties()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, serviceClass);
        QFETCH(uint, ticketId);
        QFETCH(QString, givenName);
        QFETCH(QString, familyName);
        QFETCH(QString, fullName);
        QFETCH(int, expectedClass);
        VdvTicketFields fields;
        fields.travelerName = name;
        fields.serviceClass = uint8_t(serviceClass);
        fields.ticketId = ticketId;
        // The name is part of the data, so its length moves the total: nine letters gave the
        // minimum of 111, so the three bytes of "E@M" would give 105 and be refused. With the
        // padding it is 125.
        fields.padding = QByteArray(20, 'p'); // short names would leave the data too small
        const VdvTicket ticket(vdvTicketData(fields), QByteArray());
        QVERIFY(!ticket.isEmpty());
        QCOMPARE(int(ticket.serviceClass()), expectedClass);
        QCOMPARE(ticket.ticketNumber(), QString::number(ticketId));
        QCOMPARE(ticket.person().givenName(), givenName);
        QCOMPARE(ticket.person().familyName(), familyName);
        QCOMPARE(ticket.person().name(), fullName);
    }
};

QTEST_GUILESS_MAIN(VdvTest)
#include "vdvtest.moc"

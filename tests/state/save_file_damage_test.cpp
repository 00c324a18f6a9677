// Save files that are not what they should be: the wrong size, a link to something else, a folder where the
// temporary goes, a record that is no user id, and more damaged copies than there are names for them.

#include "save_dir_fixture.h"

#include <cstring>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

struct SaveFile {
    const char* name;
    std::size_t size;
    std::function<bool()> read;
    std::function<bool()> write;
};

const SaveFile kFiles[] = {{"lumaro.dat", kInfoFileSize, infoRead, infoWrite},
                           {"lumaroTime.dat", kTimeFileSize, timeInfoRead, timeInfoWrite},
                           {"lumaroMoney.dat", kMoneyFileSize, moneyInfoRead, moneyInfoWrite},
                           {"lumaroUuid.dat", kUuidFileSize, uuidInforead, uuidInfoWrite}};

// A record of the right size that each file reads as good.
Bytes goodRecord(const SaveFile& f) {
    if (std::string(f.name) == "lumaroUuid.dat") {
        const std::string id = "04C29680-833B-11EE-AF2E-2F6F03048758";
        Bytes bytes(id.begin(), id.end());
        bytes.resize(kUuidFileSize, 0);
        return bytes;
    }
    Bytes bytes(f.size, 0);
    if (std::string(f.name) == "lumaro.dat")
        bytes = {0, 1, 0, 2, 1, 0, 0, 0};
    return bytes;
}

std::string damagedName(const std::string& name, int n) {
    return n == 0 ? name + ".damaged" : name + ".damaged." + std::to_string(n);
}

class DamagedSaves : public SaveDirTest {
protected:
    bool isLink(const std::string& name) const { return std::filesystem::is_symlink(file(name)); }
    bool isRegular(const std::string& name) const {
        return !isLink(name) && std::filesystem::is_regular_file(file(name));
    }
};

// A record is exactly its size: a longer file is no more a record than a shorter one, and the whole of it is
// kept aside, not just the bytes a record would take.
TEST_F(DamagedSaves, AFileOfTheWrongSizeIsSetAsideWhole) {
    for (const SaveFile& f : kFiles) {
        for (std::size_t extra : {std::size_t{1}, std::size_t{100}}) {
            SCOPED_TRACE(std::string(f.name) + " with " + std::to_string(extra) + " extra bytes");
            Bytes bytes = goodRecord(f);
            bytes.resize(f.size + extra, 0x5A);
            std::filesystem::remove(file(damagedName(f.name, 0)));
            putFile(f.name, bytes);
            EXPECT_FALSE(f.read());
            EXPECT_EQ(bytesOf(damagedName(f.name, 0)), bytes);
            EXPECT_TRUE(f.write());
            EXPECT_EQ(bytesOf(f.name).size(), f.size);
        }
    }
}

// A settings file of 108 bytes whose grade byte is impossible: the copy kept aside is the whole file.
TEST_F(DamagedSaves, ALongSettingsFileWithAnImpossibleGradeIsKeptWhole) {
    Bytes bytes(108, 0x33);
    bytes[kInfoGrade] = 40;
    putFile("lumaro.dat", bytes);
    EXPECT_FALSE(infoRead());
    EXPECT_EQ(bytesOf("lumaro.dat.damaged"), bytes);
    EXPECT_EQ(ex_cInfo[kInfoGrade], 0) << "nothing of the damaged file is taken";
}

// A link is followed only to a regular file of the record's size. Anything else is set aside (the link
// itself, its target untouched), and the new record is a regular file in the data folder.
TEST_F(DamagedSaves, ALinkToSomethingThatIsNotARecordIsSetAsideAndItsTargetUntouched) {
    std::filesystem::create_directory(file("elsewhere"));
    const std::string text(580, 'x');
    putFile("elsewhere/notes.txt", Bytes(text.begin(), text.end()));
    std::filesystem::create_directory(file("elsewhere/folder"));
    putFile("elsewhere/short", Bytes{1, 2, 3});
    struct Case {
        const char* what;
        const char* target;
    };
    const Case cases[] = {{"a text file", "elsewhere/notes.txt"},
                          {"a folder", "elsewhere/folder"},
                          {"a short file", "elsewhere/short"},
                          {"nothing", "elsewhere/gone"}};
    for (const SaveFile& f : kFiles) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(f.name) + " linked to " + c.what);
            std::filesystem::remove(file(damagedName(f.name, 0)));
            std::filesystem::remove(file(f.name));
            std::filesystem::create_symlink(file(c.target), file(f.name));
            EXPECT_FALSE(f.read());
            EXPECT_TRUE(isLink(damagedName(f.name, 0)));
            EXPECT_TRUE(f.write());
            EXPECT_TRUE(isRegular(f.name));
            EXPECT_EQ(bytesOf(f.name).size(), f.size);
            EXPECT_TRUE(f.read());
        }
    }
    EXPECT_EQ(bytesOf("elsewhere/notes.txt"), Bytes(text.begin(), text.end()));
    EXPECT_EQ(bytesOf("elsewhere/short"), (Bytes{1, 2, 3}));
    EXPECT_TRUE(std::filesystem::is_empty(file("elsewhere/folder")));
    EXPECT_FALSE(std::filesystem::exists(file("elsewhere/gone")));
}

TEST_F(DamagedSaves, AMoneyFileLinkedToATextIsNotReadAsChips) {
    const std::string text(580, 'M');
    putFile("notes.txt", Bytes(text.begin(), text.end()));
    std::filesystem::create_symlink(file("notes.txt"), file("lumaroMoney.dat"));
    EXPECT_FALSE(moneyInfoRead());
    EXPECT_EQ(ex_lMyMoney, 100000);
}

// A link to a good record is read, but the next save is written in the data folder, not through the link.
TEST_F(DamagedSaves, ALinkToAGoodRecordIsReadAndReplacedByAFileOfItsOwn) {
    std::filesystem::create_directory(file("elsewhere"));
    putFile("elsewhere/money", littleEndian(5));
    std::filesystem::create_symlink(file("elsewhere/money"), file("lumaroMoney.dat"));
    ASSERT_TRUE(moneyInfoRead());
    EXPECT_EQ(ex_lMyMoney, 5);
    ex_lMyMoney = 6000000000LL;
    EXPECT_TRUE(moneyInfoWrite());
    EXPECT_TRUE(isRegular("lumaroMoney.dat"));
    EXPECT_EQ(bytesOf("lumaroMoney.dat"), littleEndian(6000000000LL));
    EXPECT_EQ(bytesOf("elsewhere/money"), littleEndian(5));
}

// A folder at a save's temporary name would refuse every save of that file; it is set aside like a damaged
// save, whether it is there when the file is read or appears later.
TEST_F(DamagedSaves, AFolderAtTheTemporaryNameIsSetAsideAndTheSaveWritten) {
    for (const SaveFile& f : kFiles) {
        for (bool beforeTheRead : {true, false}) {
            SCOPED_TRACE(std::string(f.name) + (beforeTheRead ? ", folder before the read" : ", folder after it"));
            const std::string temp = std::string(f.name) + ".tmp";
            std::filesystem::remove_all(file(damagedName(temp, 0)));
            std::filesystem::remove(file(f.name));
            auto makeFolder = [&] {
                std::filesystem::create_directory(file(temp));
                putFile(temp + "/inside", Bytes{7});
            };
            if (beforeTheRead)
                makeFolder();
            EXPECT_FALSE(f.read());
            if (!beforeTheRead)
                makeFolder();
            EXPECT_TRUE(f.write());
            EXPECT_TRUE(isRegular(f.name));
            EXPECT_FALSE(std::filesystem::exists(file(temp)));
            EXPECT_EQ(bytesOf(damagedName(temp, 0) + "/inside"), Bytes{7});
            EXPECT_TRUE(f.write()) << "and the next save too";
        }
    }
}

// Only a well-formed id is taken: 36 upper-case hexadecimal characters in groups of 8-4-4-4-12, then two zero
// bytes. Anything else is set aside and a new id made, so no use of the id can run past its end.
TEST_F(DamagedSaves, AUuidRecordThatIsNotAWellFormedIdIsSetAside) {
    auto record = [](const std::string& text) {
        Bytes bytes(text.begin(), text.end());
        bytes.resize(kUuidFileSize, 0);
        return bytes;
    };
    Bytes letterThenX = record("A");
    std::fill(letterThenX.begin() + 2, letterThenX.end(), 'X');
    Bytes junkAfterTheId = record("04C29680-833B-11EE-AF2E-2F6F03048758");
    junkAfterTheId[37] = 'Z';
    struct Case {
        const char* what;
        Bytes bytes;
    };
    const Case cases[] = {
        {"a letter, a zero, then X to the end", letterThenX},
        {"lower-case digits", record("04c29680-833b-11ee-af2e-2f6f03048758")},
        {"a hyphen out of place", record("04C2968-0833B-11EE-AF2E-2F6F03048758")},
        {"not hexadecimal", record("04C29680-833B-11EE-AF2E-2F6F0304875G")},
        {"too short", record("04C29680-833B-11EE-AF2E-2F6F0304875")},
        {"empty", record("")},
        {"no terminator", Bytes(kUuidFileSize, 'A')},
        {"a byte after the terminator", junkAfterTheId},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(file("lumaroUuid.dat.damaged"));
        std::memset(ex_szUuid, 0, sizeof ex_szUuid);
        putFile("lumaroUuid.dat", c.bytes);
        EXPECT_FALSE(uuidInforead());
        EXPECT_EQ(ex_szUuid[0], 0);
        EXPECT_EQ(bytesOf("lumaroUuid.dat.damaged"), c.bytes);
        EXPECT_TRUE(uuidInfoWrite());
        EXPECT_TRUE(uuidInforead()) << "the new id reads back";
    }
}

// Damaged copies keep coming: the newest ten are kept, the oldest giving way, and the file is written again
// every time. The settings file's repaired record keeps its copy the same way.
TEST_F(DamagedSaves, TheNewestTenDamagedCopiesAreKept) {
    struct Case {
        const char* name;
        std::function<bool()> read;
        std::function<bool()> write;
        bool repairedInPlace;
    };
    const Case cases[] = {{"lumaroMoney.dat", moneyInfoRead, moneyInfoWrite, false},
                          {"lumaro.dat", infoRead, infoWrite, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Copy n holds eight bytes of n: as settings its grade 100 + n is impossible, as a balance it is
        // negative.
        auto damaged = [](int n) {
            Bytes bytes(8, static_cast<std::uint8_t>(n));
            bytes[kInfoGrade] = static_cast<std::uint8_t>(100 + n);
            bytes[kInfoChipRow] = 1;
            bytes[7] = 0xFF;
            return bytes;
        };
        for (int n = 0; n < 10; ++n)
            putFile(damagedName(c.name, n), damaged(n));
        for (int n = 10; n < 13; ++n) {
            putFile(c.name, damaged(n));
            EXPECT_EQ(c.read(), c.repairedInPlace);
            EXPECT_TRUE(c.write());
            EXPECT_EQ(bytesOf(c.name).size(), 8u);
        }
        for (int n = 0; n < 10; ++n)
            EXPECT_EQ(bytesOf(damagedName(c.name, n)), damaged(n + 3)) << damagedName(c.name, n);
        EXPECT_FALSE(std::filesystem::exists(file(damagedName(c.name, 10))));
    }
}

} // namespace

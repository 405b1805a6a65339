#include <gtest/gtest.h>

#include <string>

#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"
#include "ui/controls/CDUIButton.h"
#include "ui/controls/CDUICheckBox.h"
#include "ui/controls/CDUIColorStatic.h"
#include "ui/controls/CDUIComboBox.h"
#include "ui/controls/CDUIEditBox.h"
#include "ui/controls/CDUIIMEEditBox.h"
#include "ui/controls/CDUIImageStatic.h"
#include "ui/controls/CDUIListBox.h"
#include "ui/controls/CDUIListView.h"
#include "ui/controls/CDUIRadioButton.h"
#include "ui/controls/CDUISlider.h"
#include "ui/controls/CDUIStatic.h"
#include "ui/ddf/CDUIDdfLoader.h"
#include "ui/manager/cltDialogBase.h"
#include "ui/tests/DUITestSupport.h"

namespace {
std::u16string DataPath(const char* name) {
  return platform::Utf8ToUtf16(std::string(VM_TEST_DATA_DIR) + "/ddf/" + name);
}

bool LoadText(CDUIDdfLoader& loader, const std::string& text) {
  return loader.LoadBytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}
}  // namespace

using DdfLoaderTest = DUITestEnvironment;

TEST_F(DdfLoaderTest, SampleFileBuildsTheDialogAndEveryControl) {
  CDUIDdfLoader loader;
  ASSERT_TRUE(loader.Load(DataPath("DLG_Sample.ddf").c_str()));
  EXPECT_EQ(loader.GetRecordCount(), 15);  // the empty line takes no record
  EXPECT_EQ(loader.GetRecord(0)->m_x, 120);

  cltDialogBase dialog;
  ASSERT_TRUE(loader.CreateDialog(&dialog, 77, u"DIALOG_sample", &EventLog::Callback, 0, 0));
  EXPECT_EQ(dialog.GetID(), 77);
  EXPECT_EQ(dialog.GetKind(), kDUIDialogNormal);
  EXPECT_EQ(dialog.m_x, 120);
  EXPECT_EQ(dialog.m_height, 200);
  EXPECT_TRUE(dialog.IsDraggable());
  EXPECT_EQ(look.backgroundAlpha, 254);
  EXPECT_EQ(look.backgroundFile, u"DUI/Data/Sample/sample_back.tga");
  EXPECT_EQ(look.backgroundRect, (DUIRect{0, 0, 300, 200}));  // defaulted to the size
  EXPECT_EQ(dialog.m_nBackgroundFrameMode, 0);                // mode 1 stays 1 for a root: no frame
  EXPECT_TRUE(look.builds.empty());
  EXPECT_NE(dialog.GetButton(kDUICloseButtonId), nullptr);
  EXPECT_NE(dialog.GetButton(kDUIMinimizeButtonId), nullptr);
  EXPECT_TRUE(dialog.IsCreated());
  ASSERT_EQ(renderer.dialogs.size(), 1u);

  CDUIButton* ok = nullptr;
  CDUIStatic* title = nullptr;
  CDUIEditBox* name = nullptr;
  CDUIIMEEditBox* chat = nullptr;
  CDUIComboBox* mode = nullptr;
  CDUIColorStatic* info = nullptr;
  CDUISlider* volume = nullptr;
  CDUIImageStatic* portrait = nullptr;
  CDUIListBox* names = nullptr;
  CDUIListView* items = nullptr;
  CDUICheckBox* agree = nullptr;
  CDUIRadioButton* radio = nullptr;
  EXPECT_TRUE(loader.BindControl(&ok, 10, u"button_OK"));  // names match in any case
  EXPECT_TRUE(loader.BindControl(&title, 11, u"static_title"));
  EXPECT_TRUE(loader.BindControl(&name, 12, u"editbox_name"));
  EXPECT_TRUE(loader.BindControl(&chat, 13, u"imeedit_chat"));
  EXPECT_TRUE(loader.BindControl(&mode, 14, u"combobox_mode"));
  EXPECT_TRUE(loader.BindControl(&info, 15, u"colorstatic_info"));
  EXPECT_TRUE(loader.BindControl(&volume, 16, u"slider_volume"));
  EXPECT_TRUE(loader.BindControl(&portrait, 17, u"imagestatic_portrait"));
  EXPECT_TRUE(loader.BindControl(&names, 18, u"listbox_names"));
  EXPECT_TRUE(loader.BindControl(&items, 19, u"listview_items"));
  EXPECT_TRUE(loader.BindControl(&agree, 20, u"checkbox_agree"));
  EXPECT_TRUE(loader.BindControl(&radio, 21, nullptr, 12));
  int index = 0;
  for (CDUIControl* c : std::initializer_list<CDUIControl*>{ok, title, name, chat, mode, info, volume,
                                                            portrait, names, items, agree, radio}) {
    EXPECT_NE(c, nullptr) << "control " << index;
    ++index;
  }
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(dialog.GetControlCount(), 14);

  // Button: first quarter of its rectangle, colour, name, text from the table.
  EXPECT_EQ(ok->GetID(), 10);
  EXPECT_EQ(ok->GetElement(0)->m_rcTexture, (DUIRect{0, 0, 100, 30}));
  EXPECT_EQ(ok->GetElement(0)->m_FontColor.m_States[kDUIStateNormal], 0xFFFF8000u);
  EXPECT_EQ(ok->GetFontWeight(), 700);
  EXPECT_EQ(std::u16string(ok->GetName()), u"button_ok");
  EXPECT_EQ(std::u16string(ok->GetText()), u"NULL");  // the Interface table is not loaded
  EXPECT_FALSE(ok->IsDefault());                      // the caption buttons came first
  EXPECT_EQ(title->GetElement(0)->m_FontColor.m_States[kDUIStateNormal], 0xFF0A141Eu);
  EXPECT_EQ(title->GetElement(0)->m_nTextureIndex, -1);  // no texture file
  EXPECT_TRUE(name->HasStyle(kDUIEditStyleMultiLine));
  EXPECT_FALSE(name->HasStyle(kDUIEditStyleReadOnly));
  EXPECT_TRUE(chat->HasStyle(kDUIEditStyleReadOnly));
  EXPECT_EQ(std::u16string(chat->GetText()), u"0");  // the text-id digit as it stands
  EXPECT_EQ(mode->GetDropHeight(), 120);
  EXPECT_FLOAT_EQ(info->m_DefaultColor[0], 1.0f);
  EXPECT_FLOAT_EQ(info->m_DefaultColor[3], 1.0f);
  EXPECT_TRUE(info->m_bNoScrollBar);  // field 26 of 0 is kept inverted
  EXPECT_EQ(volume->GetValue(), 50);
  EXPECT_EQ(volume->m_nMax, 100);
  EXPECT_EQ(portrait->m_nFrameMode, kDUIFrameColumns);  // mode 1 with 3 slices
  EXPECT_EQ(names->m_nListSetting, 18);
  EXPECT_EQ(items->m_nCellWidth, 32);
  EXPECT_EQ(items->m_nGapX, 4);
  EXPECT_EQ(items->m_nOffsetY, 3);
  EXPECT_TRUE(items->m_bDirectSelect);
  EXPECT_EQ(items->m_nColumns, 4);  // 170 / 36 = 4, remainder 26
  EXPECT_FALSE(agree->GetChecked());
  EXPECT_EQ(radio->GetButtonGroup(), 4);
  EXPECT_EQ(std::u16string(radio->GetName()), u"radio_a");

  // The root, an outline and an unknown kind create nothing and leave the member.
  CDUIControl* untouched = ok;
  EXPECT_TRUE(loader.BindControl(&untouched, 30, u"dialog_Sample"));
  EXPECT_TRUE(loader.BindControl(&untouched, 31, u"outline_box"));
  EXPECT_TRUE(loader.BindControl(&untouched, 32, u"button_caps"));
  EXPECT_EQ(untouched, ok);
  EXPECT_EQ(loader.GetRecord(14)->m_nKind, kDdfUnknown);
  EXPECT_EQ(dialog.GetControlCount(), 14);

  // A member of another class than the record's gets null.
  CDUIButton* wrong = ok;
  EXPECT_TRUE(loader.BindControl(&wrong, 33, u"static_title"));
  EXPECT_EQ(wrong, nullptr);
}

TEST_F(DdfLoaderTest, ChildDialogTakesOnlyACloseButtonForExactlyOne) {
  CDUIDialog parent;
  MakeDialog(parent, 5, 200, 100, 400, 300);
  CDUIDdfLoader loader;
  ASSERT_TRUE(loader.Load(DataPath("DLG_Child.ddf").c_str()));
  ASSERT_EQ(loader.GetRecordCount(), 2);
  cltDialogBase child;
  ASSERT_TRUE(loader.CreateChildDialog(&child, 88, u"dialog_Child", nullptr, &parent, 0));
  EXPECT_EQ(child.GetKind(), kDUIDialogChild);
  EXPECT_EQ(parent.GetChild(0), &child);
  EXPECT_EQ(manager.GetDialogById(88), &child);
  EXPECT_FALSE(child.IsCreated());         // a child is stored, not marked
  EXPECT_EQ(child.GetControlCount(), 0);   // field 18 is 3: no caption buttons for a child
  EXPECT_EQ(renderer.dialogs.size(), 1u);  // not registered
  CDUIButton* close = nullptr;
  EXPECT_TRUE(loader.BindControl(&close, 1, u"button_close"));
  ASSERT_NE(close, nullptr);
  EXPECT_TRUE(close->IsDefault());  // the first control bound in a dialog without caption buttons
  manager.ClearDialog(88);
}

TEST_F(DdfLoaderTest, ChildCloseButtonAndUnregisteredTopLevel) {
  CDUIDdfLoader loader;
  LoadText(loader, "dialog>dialog,dialog_A,0,0,100,50,,0,0,0,0,0,0,,12,0,0,0,1,\r\n");
  CDUIDialog parent;
  MakeDialog(parent, 5, 0, 0, 400, 300);
  CDUIDialog child;
  ASSERT_TRUE(loader.CreateChildDialog(&child, 89, u"dialog_A", nullptr, &parent, 0));
  EXPECT_NE(child.GetButton(kDUICloseButtonId), nullptr);
  EXPECT_EQ(child.GetButton(kDUIMinimizeButtonId), nullptr);
  manager.ClearDialog(89);

  CDUIDialog pages;
  ASSERT_TRUE(loader.CreateDialog(&pages, 90, u"dialog_A", nullptr, 1, 3));
  EXPECT_EQ(pages.GetKind(), kDUIDialogPageHost);
  EXPECT_EQ(pages.m_nBatchLayer, 3);
  EXPECT_EQ(renderer.dialogs.size(), 1u);  // only the parent is registered
}

TEST_F(DdfLoaderTest, FailuresChangeNothing) {
  CDUIDdfLoader loader;
  platform::ClearMessageBoxLog();
  EXPECT_FALSE(loader.Load(DataPath("DLG_Missing.ddf").c_str()));
  EXPECT_TRUE(platform::MessageBoxLog().empty());  // a missing file is not reported
  EXPECT_FALSE(loader.Load(nullptr));
  EXPECT_EQ(loader.GetRecordCount(), 0);
  CDUIDialog dialog;
  EXPECT_FALSE(loader.CreateDialog(&dialog, 5, u"dialog_Sample", nullptr, 0, 0));
  CDUIControl* member = reinterpret_cast<CDUIControl*>(&dialog);
  EXPECT_FALSE(loader.BindControl(&member, 1, u"button_ok"));
  EXPECT_EQ(member, reinterpret_cast<CDUIControl*>(&dialog));

  LoadText(loader, "button>button,button_ok,0,0,10,10,,\r\ndialog>dialog,dialog_X,0,0,10,10,,\r\n");
  EXPECT_FALSE(loader.CreateDialog(&dialog, 5, u"button_ok", nullptr, 0, 0));  // not a root
  EXPECT_FALSE(loader.CreateDialog(&dialog, 5, u"dialog_Y", nullptr, 0, 0));   // no record
  EXPECT_FALSE(loader.CreateDialog(nullptr, 5, u"dialog_X", nullptr, 0, 0));   // no dialog
  EXPECT_FALSE(loader.CreateChildDialog(&dialog, 5, u"button_ok", nullptr, nullptr, 0));
  EXPECT_EQ(loader.GetDialog(), nullptr);
  EXPECT_EQ(dialog.GetID(), -1);
  EXPECT_TRUE(renderer.dialogs.empty());

  ASSERT_TRUE(loader.CreateDialog(&dialog, 5, u"dialog_X", nullptr, 0, 0));
  EXPECT_FALSE(loader.BindControl(&member, 1, u"button_missing"));
  EXPECT_FALSE(loader.BindControl(&member, 1, nullptr, 2));
  EXPECT_FALSE(loader.BindControl(&member, 1, nullptr, -1));
  EXPECT_EQ(member, reinterpret_cast<CDUIControl*>(&dialog));
}

TEST_F(DdfLoaderTest, LinesAndFieldsFollowTheFormat) {
  CDUIDdfLoader loader;
  ASSERT_TRUE(loader.Load(DataPath("DLG_NoFinalNewline.ddf").c_str()));
  EXPECT_EQ(loader.GetRecordCount(), 1);  // the last line without a newline is not read
  EXPECT_EQ(loader.FindRecord(u"static_lost"), -1);

  CDUIDdfLoader fields;
  const std::string f127(127, 'a');
  const std::string f128(128, 'b');
  LoadText(fields,
           "\n\r\n"
           "no separators here\n"
           "statictext>statictext,s127," +
               f127 +
               ",5,5,5,,\n"
               "statictext>statictext,s128," +
               f128 +
               ",5,5,5,,\n"
               "statictext>statictext,first,1,2,3,4,tail\n"
               "statictext>statictext,FIRST,9,9,9,9,,\n"
               "StaticText>StaticText,caps,1,1,1,1,,\n");
  ASSERT_EQ(fields.GetRecordCount(), 6);
  const CDUIDdfRecord* empty = fields.GetRecord(0);
  EXPECT_EQ(empty->m_nKind, 0);
  EXPECT_EQ(empty->m_szName[0], 0);
  EXPECT_EQ(fields.GetRecord(1)->m_x, 0);  // 127 letters: kept, reads as 0
  EXPECT_EQ(fields.GetRecord(2)->m_x, 0);
  EXPECT_EQ(fields.GetRecord(3)->m_width, 3);
  EXPECT_EQ(fields.GetRecord(3)->m_height, 4);  // "4," counts; "tail" after the last separator does not
  EXPECT_EQ(fields.GetRecord(3)->m_szTexture[0], 0);
  EXPECT_EQ(fields.FindRecord(u"First"), 3);  // the first of two equal names, any case
  EXPECT_EQ(fields.GetRecord(5)->m_nKind, kDdfUnknown);

  CDUIDdfLoader texts;
  LoadText(texts, "statictext>statictext,s," + f127 + ",0,0,0," + f127 +
                      ",\n"
                      "statictext>statictext,t,0,0,0,0," +
                      f128 + ",\n");
  EXPECT_EQ(std::u16string(texts.GetRecord(0)->m_szTexture).size(), 127u);
  EXPECT_EQ(texts.GetRecord(1)->m_szTexture[0], 0);
}

TEST_F(DdfLoaderTest, NumbersAlphaAndRectangles) {
  struct Case {
    int percent;
    int alpha;
  };
  for (const Case& c : {Case{100, 254}, Case{50, 127}, Case{1, 2}, Case{0, 0}, Case{-5, 0}, Case{400, 255},
                        Case{20, 50}, Case{99, 252}, Case{101, 255}})
    EXPECT_EQ(CDUIDdfLoader::AlphaFromPercent(c.percent), c.alpha) << c.percent;

  CDUIDdfLoader loader;
  LoadText(loader,
           "dialog>dialog,d,0,0,300,200,,0,0,0,0,0,0,,12,0,0,0,0,0,0,0,0,100,\n"
           "button>button,b1,0,0,50,20,DUI/b.tga,0,0,0,0,0,0,,12,0,0,0,0,0,0,400,0,0,400,30,100,\n"
           "button>button,b2,0,0,50,20,DUI/b.tga,0,0,0,0,0,0,,12,0,0,0,0,0,0,400,10,0,13,20,100,\n"
           "button>button,b3,0,0,50,20,DUI/b.tga,0,0,0,0,0,0,,12,0,0,0,0,0,0,400,0,0,0,0,100,\n"
           "statictext>statictext,big,  42abc,-7,99999999999,x,,\n");
  CDUIDialog dialog;
  ASSERT_TRUE(loader.CreateDialog(&dialog, 5, u"d", nullptr, 0, 0));
  struct Bind {
    const char16_t* name;
    DUIRect expected;
  };
  const Bind binds[] = {{u"b1", {0, 0, 100, 30}}, {u"b2", {10, 0, 11, 20}}, {u"b3", {0, 0, 13, 20}}};
  int id = 1;
  for (const Bind& b : binds) {
    CDUIButton* button = nullptr;
    ASSERT_TRUE(loader.BindControl(&button, id++, b.name));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetElement(0)->m_rcTexture, b.expected) << platform::Utf16ToUtf8(b.name);
  }
  const CDUIDdfRecord* big = loader.GetRecord(4);
  EXPECT_EQ(big->m_x, 42);
  EXPECT_EQ(big->m_y, -7);
  EXPECT_EQ(big->m_width, 32767);  // held to what a screen can hold
  EXPECT_EQ(big->m_height, 0);
}

TEST_F(DdfLoaderTest, NumberFieldsReadAsTheRunTimeReadsThem) {
  struct Case {
    const char* text;
    std::int32_t value;
  };
  const Case cases[] = {
      {"12345678", 12345678},
      {"99999999", 99999999},
      {"123456789", 123456789},
      {"00000001", 1},
      {"7", 7},
      {"12a", 12},
      {"+5", 5},
      {" 7", 7},
      {"-8", -8},
      {"1 2", 1},
      {"", 0},
      {"/", 0},
      {":5", 0},
      {"5:", 5},
      {"9999999999", 2147483647},
      {"-9999999999", -2147483647 - 1},
      {"1234", 1234},
      {"0009", 9},
      {"9\xFA", 9},
      {"\xFA"
       "9",
       0},
      {"1\xFF"
       "2",
       1},
      {"1234567\xFA", 1234567},
  };
  for (const Case& c : cases) {
    CDUIDdfLoader loader;
    // Field 7 keeps the number as read.
    const std::string line = std::string("button>button,b,0,0,1,1,,") + c.text + ",\n";
    ASSERT_TRUE(LoadText(loader, line));
    ASSERT_EQ(loader.GetRecordCount(), 1);
    EXPECT_EQ(loader.GetRecord(0)->m_nField7, c.value) << c.text;
  }
}

TEST_F(DdfLoaderTest, KindKeywordsMatchWhole) {
  struct Case {
    std::string keyword;
    int kind;
  };
  const Case cases[] = {
      {"dialog>dialog", kDdfDialog},
      {"button>button", kDdfButton},
      {"combobox>combobox", kDdfComboBox},
      {"editbox>editbox", kDdfEditBox},
      {"statictext>statictext", kDdfStaticText},
      {"colorstatic>colorstatic", kDdfColorStatic},
      {"slider>slider", kDdfSlider},
      {"imagestatic>imagestatic", kDdfImageStatic},
      {"listbox>listbox", kDdfListBox},
      {"listview>listview", kDdfListView},
      {"checkbox>checkbox", kDdfCheckBox},
      {"radiobutton>radiobutton", kDdfRadioButton},
      {"outline>outline", kDdfOutline},
      {"imeedit>imeedit", kDdfIMEEdit},
      {"button>butto", kDdfUnknown},
      {"button>buttonn", kDdfUnknown},
      {"xbutton>button", kDdfUnknown},
      {"button>buttoN", kDdfUnknown},
      {"colorstatic>colorstatiC", kDdfUnknown},
      {"imagestatic>Imagestatic", kDdfUnknown},
      {"radiobutton>radiobutton>", kDdfUnknown},
      {"dialog", kDdfUnknown},
      {"button>butto\xE9", kDdfUnknown},
      // The keyword ends at a byte 0, as its text does.
      {std::string("dialog>dialog\0junk", 18), kDdfDialog},
      {std::string("\0button>button", 14), kDdfUnknown},
  };
  for (const Case& c : cases) {
    // Once in a line of 7-bit text, once in a line with a byte above 0x7F.
    for (const char* name : {"n", "n\xE9"}) {
      CDUIDdfLoader loader;
      ASSERT_TRUE(LoadText(loader, c.keyword + "," + name + ",1,2,\n"));
      ASSERT_EQ(loader.GetRecordCount(), 1);
      EXPECT_EQ(loader.GetRecord(0)->m_nKind, c.kind) << c.keyword << " " << name;
      EXPECT_EQ(loader.GetRecord(0)->m_x, 1);
    }
    EXPECT_EQ(CDUIDdfLoader::GetKind(platform::Utf8ToUtf16(c.keyword.c_str()).c_str()), c.kind) << c.keyword;
  }
}

TEST_F(DdfLoaderTest, TextFieldsOfEveryLengthAreCopiedAndEnded) {
  // Names around every multiple of eight up to beyond the 32-character
  // room: the first 31 characters are kept and the rest of the room stays
  // zero.
  for (std::size_t length = 0; length <= 40; ++length) {
    std::string name;
    for (std::size_t i = 0; i < length; ++i) name += static_cast<char>('a' + i % 26);
    CDUIDdfLoader loader;
    ASSERT_TRUE(LoadText(loader, "button>button," + name + ",5,\n"));
    const CDUIDdfRecord* r = loader.GetRecord(0);
    ASSERT_NE(r, nullptr);
    const std::size_t kept = length < 31 ? length : 31;
    EXPECT_EQ(platform::Utf16ToUtf8(r->m_szName), name.substr(0, kept)) << length;
    for (std::size_t i = kept; i < 32; ++i) EXPECT_EQ(r->m_szName[i], 0) << length << " " << i;
    EXPECT_EQ(r->m_x, 5);
  }
}

TEST_F(DdfLoaderTest, NamesAreFoundIgnoringCaseFirstRecordFirst) {
  CDUIDdfLoader loader;
  LoadText(loader, "button>button,Same,\nbutton>button,sAME,\nbutton>button,other,\n");
  LoadText(loader, "button>button,SAME,\nbutton>button,OTHER,\n");
  ASSERT_EQ(loader.GetRecordCount(), 5);
  EXPECT_EQ(loader.FindRecord(u"same"), 0);
  EXPECT_EQ(loader.FindRecord(u"Other"), 2);
  EXPECT_EQ(loader.FindRecord(u"missing"), -1);
  // Looked up by a record's own name text, the first of that name answers.
  const int expected[] = {0, 0, 2, 0, 2};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(loader.FindRecord(loader.GetRecord(i)->m_szName), expected[i]) << i;
}

// Only ASCII capitals fold: the characters next to 'A'..'Z' and 'a'..'z',
// and letters beyond 7 bits, must match exactly. Names of every length up
// to a record's longest cross the four-character steps of the look-up.
TEST_F(DdfLoaderTest, NamesFoldOnlyAsciiCapitalsAtEveryLength) {
  const std::string pattern = "Q@[`{Zaz0_";
  CDUIDdfLoader loader;
  std::string text;
  for (std::size_t n = 1; n <= 31; ++n) {
    std::string name;
    for (std::size_t i = 0; i < n; ++i) name += pattern[(i + n) % pattern.size()];
    text += "button>button," + name + ",\n";
  }
  ASSERT_TRUE(LoadText(loader, text));
  ASSERT_EQ(loader.GetRecordCount(), 31);
  for (int r = 0; r < 31; ++r) {
    const std::u16string name = loader.GetRecord(r)->m_szName;
    std::u16string flipped = name;
    for (char16_t& c : flipped) {
      if (c >= u'A' && c <= u'Z')
        c = static_cast<char16_t>(c + 32);
      else if (c >= u'a' && c <= u'z')
        c = static_cast<char16_t>(c - 32);
    }
    EXPECT_EQ(loader.FindRecord(flipped.c_str()), r) << r;
    // '@' and '`', '[' and '{' differ by the case bit without being letters.
    for (std::size_t i = 0; i < name.size(); ++i) {
      std::u16string other = name;
      if (other[i] == u'@' || other[i] == u'[' || other[i] == u'`' || other[i] == u'{') {
        other[i] = static_cast<char16_t>(other[i] ^ 0x20);
        EXPECT_EQ(loader.FindRecord(other.c_str()), -1) << r << " " << i;
      }
    }
  }
  // Characters beyond 7 bits keep their case.
  CDUIDdfLoader wide;
  const std::string upper = "button>button,N\xC4me,\n";
  ASSERT_TRUE(LoadText(wide, upper));
  std::u16string name = wide.GetRecord(0)->m_szName;
  ASSERT_EQ(name.size(), 4u);
  EXPECT_EQ(wide.FindRecord(name.c_str()), 0);
  name[0] = u'n';
  EXPECT_EQ(wide.FindRecord(name.c_str()), 0);
  name[1] = static_cast<char16_t>(name[1] + 32);
  EXPECT_EQ(wide.FindRecord(name.c_str()), -1);
}

TEST_F(DdfLoaderTest, ButtonWithTextureGetsItsFirstQuarter) {
  CDUIDdfLoader loader;
  LoadText(
      loader,
      "dialog>dialog,d,0,0,300,200,,\n"
      "button>button,b,0,0,50,20,DUI/Button/some_button.tga,0,0,1,9,0,0,,12,0,0,0,0,0,0,400,10,0,13,20,100,\n"
      "button>button,c,0,0,50,20,DUI/Button/"
      "some_button.tga,0,0,0,0,0,0,,12,0,0,0,0,0,0,400,10,0,13,20,100,\n");
  CDUIDialog dialog;
  ASSERT_TRUE(loader.CreateDialog(&dialog, 5, u"d", nullptr, 0, 0));
  EXPECT_EQ(dialog.GetControlCount(), 0);
  CDUIButton* framed = nullptr;
  CDUIButton* plain = nullptr;
  ASSERT_TRUE(loader.BindControl(&framed, 1, u"b"));
  ASSERT_TRUE(loader.BindControl(&plain, 2, u"c"));
  EXPECT_TRUE(framed->IsDefault());
  EXPECT_FALSE(plain->IsDefault());
  EXPECT_EQ(framed->m_nFrameMode, kDUIFrameGrid);  // mode 1 with 9 slices
  ASSERT_FALSE(look.builds.empty());
  EXPECT_EQ(look.builds.back().textureRect, (DUIRect{10, 0, 11, 20}));
  EXPECT_EQ(plain->GetElement(0)->m_rcTexture, (DUIRect{10, 0, 11, 20}));
  EXPECT_EQ(std::u16string(plain->GetTextureName()), u"DUI/Button/some_button.tga");
}

TEST_F(DdfLoaderTest, LoadRefusesMoreRecordsThanTheTableHoldsOrOverlongLines) {
  auto records = [](int first, int count) {
    std::string text;
    for (int i = first; i < first + count; ++i)
      text += "statictext>statictext,s" + std::to_string(i) + ",1,1,1,1,,\n";
    return text;
  };
  // A second load appends; the table is full at 150 and that still loads.
  CDUIDdfLoader full;
  EXPECT_TRUE(LoadText(full, records(0, 100)));
  EXPECT_TRUE(LoadText(full, records(100, 50)));
  EXPECT_EQ(full.GetRecordCount(), CDUIDdfLoader::kMaxRecords);
  EXPECT_EQ(full.FindRecord(u"s149"), 149);
  // The 151st record makes the load fail; nothing is written past the table.
  EXPECT_FALSE(LoadText(full, records(150, 10)));
  EXPECT_EQ(full.GetRecordCount(), CDUIDdfLoader::kMaxRecords);
  EXPECT_EQ(full.GetDroppedLines(), 10);
  EXPECT_EQ(full.FindRecord(u"s150"), -1);

  // 4095 characters make a line; 4096 are refused and that line is dropped whole.
  const std::string head = "statictext>statictext,long,7,";
  CDUIDdfLoader lines;
  EXPECT_TRUE(LoadText(lines, head + std::string(4095 - head.size(), 'x') + "\n"));
  EXPECT_EQ(lines.GetRecord(0)->m_x, 7);
  EXPECT_FALSE(LoadText(lines, head + std::string(4096 - head.size(), 'x') + "\n" + records(0, 1)));
  EXPECT_EQ(lines.GetLongLines(), 1);
  EXPECT_EQ(lines.GetRecordCount(), 2);
  EXPECT_EQ(lines.FindRecord(u"s0"), 1);

  // The same through a file.
  const std::string path = platform::TempDirectory() + "/ui_ddf_full_" +
                           std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".ddf";
  const std::string text = records(0, 151);
  ASSERT_TRUE(platform::WriteWholeFile(path, text.data(), text.size()));
  CDUIDdfLoader fromFile;
  EXPECT_FALSE(fromFile.Load(platform::Utf8ToUtf16(path).c_str()));
  EXPECT_EQ(fromFile.GetRecordCount(), CDUIDdfLoader::kMaxRecords);
  platform::RemoveFile(path);
}

TEST_F(DdfLoaderTest, HugeCoordinatesAreHeldToTheScreenRange) {
  CDUIDdfLoader loader;
  LoadText(loader,
           "dialog>dialog,d,99999999999,-99999999999,77777777777777,5,,\n"
           "imagestatic>imagestatic,i,0,77777777777777,40,77777777777777,DUI/IMAGE/some_image.tga,"
           "0,0,0,0,0,0,,12,0,0,0,0,0,-2147483648,0,2147483647,2147483647,100,\n"
           "button>button,b,2147483647,0,2147483647,30,DUI/Button/some_button.tga,0,0,0,0,0,0,,12,"
           "0,0,0,0,0,0,400,-2147483648,0,2147483647,30,100,\n");
  const CDUIDdfRecord* root = loader.GetRecord(0);
  EXPECT_EQ(root->m_x, 32767);
  EXPECT_EQ(root->m_y, -32768);
  EXPECT_EQ(root->m_width, 32767);
  EXPECT_EQ(loader.GetRecord(1)->m_rcTexture, (DUIRect{-32768, 0, 32767, 32767}));

  CDUIDialog dialog;
  ASSERT_TRUE(loader.CreateDialog(&dialog, 5, u"d", nullptr, 0, 0));
  EXPECT_FALSE(dialog.ContainsPoint({0, 0}));
  CDUIImageStatic* image = nullptr;
  CDUIButton* button = nullptr;
  ASSERT_TRUE(loader.BindControl(&image, 1, u"i"));
  ASSERT_TRUE(loader.BindControl(&button, 2, u"b"));
  EXPECT_EQ(image->m_rcBoundingBox, (DUIRect{0, 32767, 40, 65534}));
  EXPECT_EQ(button->m_rcBoundingBox, (DUIRect{32767, 0, 65534, 30}));
  // (-32768 .. 32767) keeps its first quarter: 32767 - 65535 * 3 / 4.
  EXPECT_EQ(button->GetElement(0)->m_rcTexture, (DUIRect{-32768, 0, -16384, 30}));
  EXPECT_TRUE(image->ContainsPoint(0, 40000));
  EXPECT_FALSE(image->HitTest(0, 40000));  // on the left edge
}

TEST(DUIRect, SumsAndWidthsStayInRangeForAnyValues) {
  constexpr std::int32_t kMax = 2147483647;
  constexpr std::int32_t kMin = -kMax - 1;
  EXPECT_EQ(DUIClampedSum(kMax, 1), kMax);
  EXPECT_EQ(DUIClampedSum(kMin, -1), kMin);
  EXPECT_EQ(DUIClampedSum(-5, 3), -2);
  EXPECT_EQ((DUIRect{kMin, kMin, kMax, kMax}).Width(), kMax);
  EXPECT_EQ((DUIRect{kMax, 0, kMin, 0}).Width(), kMin);
  DUIRect wide{kMin, 0, kMax, 0};
  wide.KeepFirstQuarter();
  EXPECT_EQ(wide.right, 536870912);  // kMax - kMax * 3 / 4
  DUIRect plain{10, 0, 13, 20};
  plain.KeepFirstQuarter();
  EXPECT_EQ(plain, (DUIRect{10, 0, 11, 20}));

  CDUIControl control(nullptr);
  control.m_x = kMax - 5;
  control.m_width = 100;
  control.m_y = kMin + 1;
  control.m_height = -100;
  control.UpdateRects();
  EXPECT_EQ(control.m_rcBoundingBox, (DUIRect{kMax - 5, kMin + 1, kMax, kMin}));
  EXPECT_FALSE(control.ContainsPoint(kMax - 1, kMin + 1));  // empty vertically
  EXPECT_FALSE(control.HitTest(kMax - 1, 0));
}

TEST_F(DdfLoaderTest, TexturePathsFollowTheLanguageFolder) {
  EXPECT_EQ(CDUIDdfLoader::ResolveTexturePath(u"abcd.tga", u"ENG"), u"");  // 8 characters: none
  EXPECT_EQ(CDUIDdfLoader::ResolveTexturePath(u"abcde.tga", u"ENG"), u"abcde.tga");

  const std::string old = platform::CurrentDirectory();
  const std::string root = platform::TempDirectory() + "/ui_ddf_lang_" +
                           std::to_string(::testing::UnitTest::GetInstance()->random_seed());
  ASSERT_TRUE(platform::MakeDirectories(root + "/LANG/ENG/DUI"));
  ASSERT_TRUE(platform::WriteWholeFile(root + "/LANG/ENG/DUI/found.tga", "x", 1));
  ASSERT_TRUE(platform::ChangeDirectory(root));
  EXPECT_EQ(CDUIDdfLoader::ResolveTexturePath(u"LANG/KOR/DUI/found.tga", u"ENG"), u"LANG/ENG/DUI/found.tga");
  EXPECT_EQ(CDUIDdfLoader::ResolveTexturePath(u"lang/KOR/DUI/absent.tga", u"ENG"),
            u"lang/kor/DUI/absent.tga");
  EXPECT_EQ(CDUIDdfLoader::ResolveTexturePath(u"LANG/KOR/DUI/absent.tga", u"KOR"),
            u"LANG/KOR/DUI/absent.tga");
  EXPECT_EQ(CDUIDdfLoader::ResolveTexturePath(u"LANG/KOR/DUI/absent.tga", nullptr),
            u"LANG/KOR/DUI/absent.tga");
  ASSERT_TRUE(platform::ChangeDirectory(old));
  platform::RemoveFile(root + "/LANG/ENG/DUI/found.tga");
  platform::RemoveEmptyDirectory(root + "/LANG/ENG/DUI");
  platform::RemoveEmptyDirectory(root + "/LANG/ENG");
  platform::RemoveEmptyDirectory(root + "/LANG");
  platform::RemoveEmptyDirectory(root);
}

TEST_F(DdfLoaderTest, ARecordBoundWithAnIdInUseStylesTheFirstControlOfThatId) {
  CDUIDdfLoader loader;
  LoadText(loader,
           "dialog>dialog,d,0,0,300,200,,0,0,0,0,0,0,,12,0,0,0,3,\n"
           "button>button,red,0,0,50,20,,0,0,0,0,0,0,,12,0,0,0,255,0,0,400,\n"
           "button>button,blue,0,0,50,20,,0,0,0,0,0,0,,12,0,0,0,0,0,255,400,\n"
           "statictext>statictext,green,0,0,50,20,,0,0,0,0,0,0,,12,0,0,0,255,0,400,\n");
  CDUIDialog dialog;
  ASSERT_TRUE(loader.CreateDialog(&dialog, 5, u"d", nullptr, 0, 0));
  struct Case {
    const char16_t* record;
    int id;
    int styledIndex;  // the control that takes the record's colour and name
    std::uint32_t colour;
  };
  const Case cases[] = {
      {u"red", 10, 2, 0xFFFF0000u},                  // a fresh id: the new control
      {u"blue", 10, 2, 0xFF0000FFu},                 // the id of the button above: that button
      {u"green", 10, 4, 0xFF00FF00u},                // the same id on another kind: the new control
      {u"blue", kDUICloseButtonId, 0, 0xFF0000FFu},  // the close button's id
  };
  for (const Case& c : cases) {
    const int count = dialog.GetControlCount();
    CDUIControl* created = nullptr;
    ASSERT_TRUE(loader.BindControl(&created, c.id, c.record));
    ASSERT_EQ(dialog.GetControlCount(), count + 1);
    EXPECT_EQ(dialog.GetControlAt(count), created);
    CDUIControl* styled = dialog.GetControlAt(c.styledIndex);
    EXPECT_EQ(styled->GetElement(0)->m_FontColor.m_States[kDUIStateNormal], c.colour)
        << platform::Utf16ToUtf8(c.record);
    EXPECT_EQ(std::u16string(styled->GetName()), c.record);
    if (styled != created) {
      EXPECT_EQ(created->GetName()[0], 0);
    }
  }
  // An id given after adding counts as well.
  dialog.GetControlAt(4)->SetID(20);
  CDUIControl* created = nullptr;
  ASSERT_TRUE(loader.BindControl(&created, 20, u"green"));
  EXPECT_EQ(created->GetName()[0], 0);
  EXPECT_EQ(dialog.GetAddedControl(20, kDUIStatic, created), dialog.GetControlAt(4));
}

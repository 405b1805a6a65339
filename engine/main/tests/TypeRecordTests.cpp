#include "engine/main/object/NiTypeRecord.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/main/object/NiObject.h"

namespace enginetest {
namespace {

// A slice of the class tree: the deepest chain and some siblings.
class NiObjectNET : public NiObject {
  NiDeclareType
};
class NiAVObject : public NiObjectNET {
  NiDeclareType
};
class NiGeometry : public NiAVObject {
  NiDeclareType
};
class NiTriBasedGeom : public NiGeometry {
  NiDeclareType
};
class NiTriShape : public NiTriBasedGeom {
  NiDeclareType
};
class NiScreenElements : public NiTriShape {
  NiDeclareType
};
class NiNode : public NiAVObject {
  NiDeclareType
};
class NiProperty : public NiObjectNET {
  NiDeclareType
};
class NiMeshModifier : public NiObject {
  NiDeclareType
};
// Its record's parent is NiObject although the class derives from the
// modifier class.
class NiInstancingMeshModifier : public NiMeshModifier {
  NiDeclareType
};

// A second root whose record operation is its first virtual operation.
class NiInputSystem {
 public:
  class CreateParams {
    NiDeclareRootType

        public : virtual ~CreateParams() = default;
  };
};
class NiDI8InputSystem {
 public:
  class DI8CreateParams : public NiInputSystem::CreateParams {
    NiDeclareType
  };
};

// A record built in this file before its parent's (the parent is defined
// further down).
class NiLateChild : public NiObject {
  NiDeclareType
};
class NiUnnamed : public NiObject {
  NiDeclareType
};

NiImplementType(NiLateChild, NiObject);
NiImplementType(NiObjectNET, NiObject);
NiImplementType(NiAVObject, NiObjectNET);
NiImplementType(NiGeometry, NiAVObject);
NiImplementType(NiTriBasedGeom, NiGeometry);
NiImplementType(NiScreenElements, NiTriShape);  // before its parent's record
NiImplementType(NiTriShape, NiTriBasedGeom);
NiImplementType(NiNode, NiAVObject);
NiImplementType(NiProperty, NiObjectNET);
NiImplementType(NiMeshModifier, NiObject);
NiImplementType(NiInstancingMeshModifier, NiObject);
NiImplementNamedRootType(NiInputSystem::CreateParams, "NiInputSystem::CreateParams");
NiImplementNamedType(NiDI8InputSystem::DI8CreateParams, "NiDI8InputSystem::DI8CreateParams",
                     NiInputSystem::CreateParams);
constinit const NiTypeRecord NiUnnamed::ms_kTypeRecord(nullptr, &NiObject::ms_kTypeRecord);

TEST(TypeRecords, AnObjectIsOfItsOwnKindAndOfEveryAncestorOnly) {
  NiPointer<NiObject> elements = new NiScreenElements;
  const NiTypeRecord* all[] = {&NiObject::ms_kTypeRecord,         &NiObjectNET::ms_kTypeRecord,
                               &NiAVObject::ms_kTypeRecord,       &NiGeometry::ms_kTypeRecord,
                               &NiTriBasedGeom::ms_kTypeRecord,   &NiTriShape::ms_kTypeRecord,
                               &NiScreenElements::ms_kTypeRecord, &NiNode::ms_kTypeRecord,
                               &NiProperty::ms_kTypeRecord,       &NiMeshModifier::ms_kTypeRecord};
  for (const NiTypeRecord* record : all) {
    const bool ancestor = record != &NiNode::ms_kTypeRecord && record != &NiProperty::ms_kTypeRecord &&
                          record != &NiMeshModifier::ms_kTypeRecord;
    EXPECT_EQ(IsKindOf(*record, elements.Get()), ancestor) << record->GetName();
    EXPECT_EQ(elements->IsKindOf(*record), ancestor) << record->GetName();
    EXPECT_EQ(NiIsExactKindOf(*record, elements.Get()), record == &NiScreenElements::ms_kTypeRecord)
        << record->GetName();
  }
}

TEST(TypeRecords, NullObjectsAreOfNoKind) {
  const NiObject* none = nullptr;
  EXPECT_FALSE(IsKindOf(NiObject::ms_kTypeRecord, none));
  EXPECT_FALSE(NiIsExactKindOf(NiObject::ms_kTypeRecord, none));
  EXPECT_EQ(NiDynamicCast<NiNode>(none), nullptr);
}

TEST(TypeRecords, DownCastsFollowTheKindTest) {
  NiPointer<NiObject> node = new NiNode;
  NiObject* object = node;
  EXPECT_EQ(NiDynamicCast<NiNode>(object), node.Get());
  EXPECT_EQ(NiDynamicCast<NiAVObject>(object), static_cast<NiAVObject*>(static_cast<NiNode*>(object)));
  EXPECT_EQ(NiDynamicCast<NiGeometry>(object), nullptr);
  EXPECT_EQ(NiDynamicCast(NiObjectNET::ms_kTypeRecord, object), object);
  EXPECT_EQ(NiDynamicCast(NiProperty::ms_kTypeRecord, object), nullptr);
}

TEST(TypeRecords, TheRecordsParentDecidesNotTheCxxBase) {
  NiPointer<NiObject> modifier = new NiInstancingMeshModifier;
  EXPECT_TRUE(modifier->IsKindOf(NiObject::ms_kTypeRecord));
  EXPECT_FALSE(modifier->IsKindOf(NiMeshModifier::ms_kTypeRecord));
}

TEST(TypeRecords, OtherRootsAreSeparateTrees) {
  NiDI8InputSystem::DI8CreateParams params;
  NiInputSystem::CreateParams* base = &params;
  EXPECT_TRUE(IsKindOf(NiInputSystem::CreateParams::ms_kTypeRecord, base));
  EXPECT_TRUE(NiIsExactKindOf(NiDI8InputSystem::DI8CreateParams::ms_kTypeRecord, base));
  EXPECT_FALSE(NiInputSystem::CreateParams::ms_kTypeRecord.IsKindOf(NiObject::ms_kTypeRecord));
  EXPECT_EQ(NiDynamicCast<NiDI8InputSystem::DI8CreateParams>(base), &params);
  char name[256];
  EXPECT_TRUE(base->GetTypeRecord()->CopyName(name, sizeof(name)));
  EXPECT_STREQ(name, "NiDI8InputSystem::DI8CreateParams");
}

TEST(TypeRecords, ARecordBuiltBeforeItsParentStillWorks) {
  EXPECT_EQ(NiScreenElements::ms_kTypeRecord.GetParent(), &NiTriShape::ms_kTypeRecord);
  EXPECT_TRUE(NiScreenElements::ms_kTypeRecord.IsKindOf(NiTriBasedGeom::ms_kTypeRecord));
  EXPECT_TRUE(NiLateChild::ms_kTypeRecord.IsKindOf(NiObject::ms_kTypeRecord));
}

TEST(TypeRecords, ClassNamesCopyBoundedAndUnnamedRecordsGiveAnEmptyText) {
  NiPointer<NiObject> shape = new NiTriShape;
  char name[256];
  ASSERT_TRUE(shape->CopyClassName(name, sizeof(name)));
  EXPECT_STREQ(name, "NiTriShape");
  char small[6];
  ASSERT_TRUE(shape->CopyClassName(small, sizeof(small)));
  EXPECT_STREQ(small, "NiTri");
  EXPECT_FALSE(shape->CopyClassName(nullptr, 10));

  NiPointer<NiObject> unnamed = new NiUnnamed;
  std::strcpy(name, "junk");
  EXPECT_FALSE(unnamed->CopyClassName(name, sizeof(name)));
  EXPECT_STREQ(name, "");
}

}  // namespace
}  // namespace enginetest

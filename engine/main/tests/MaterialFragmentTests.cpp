// Fragment-node catalogs: code blocks and their lookup, node copies and
// clones, resource links.
#include <gtest/gtest.h>

#include "engine/main/shader/NiFragmentCodeBlock.h"
#include "engine/main/shader/NiFragmentLibrary.h"
#include "engine/main/shader/NiMaterialFragmentNode.h"
#include "engine/main/shader/NiMaterialLink.h"

namespace enginetest {
namespace {

NiFragmentCodeBlockPtr Block(const char* language, const char* platforms, const char* targets,
                             const char* code) {
  NiFragmentCodeBlockPtr block = new NiFragmentCodeBlock;
  block->SetLanguage(NiFixedString(language));
  block->SetPlatforms(NiFixedString(platforms));
  block->SetTargets(NiFixedString(targets));
  block->SetCode(code);
  return block;
}

NiMaterialFragmentNodePtr Node(const char* name) {
  NiMaterialFragmentNodePtr node = new NiMaterialFragmentNode;
  node->SetName(NiFixedString(name));
  node->SetType(NiFixedString("Pixel/Vertex"));
  return node;
}

TEST(MaterialFragments, CodeBlocksAreFoundByTargetOrderIgnoringCase) {
  NiMaterialFragmentNodePtr node = Node("TransformPosition");
  NiFragmentCodeBlockPtr sm2 = Block("hlsl/Cg", "D3D10/DX9/Xenon/PS3", "vs_1_1/vs_2_0", "sm2");
  NiFragmentCodeBlockPtr sm4 = Block("hlsl", "D3D10", "vs_4_0", "sm4");
  ASSERT_TRUE(node->AddCodeBlock(sm2));
  ASSERT_TRUE(node->AddCodeBlock(sm4));
  EXPECT_FALSE(node->AddCodeBlock(nullptr));

  const char* dx9Targets[] = {"vs_3_0", "vs_2_0"};
  EXPECT_EQ(node->FindCodeBlock("hlsl", "dx9", dx9Targets, 2), sm2.Get());
  const char* d3d10Targets[] = {"vs_4_0", "vs_2_0"};
  EXPECT_EQ(node->FindCodeBlock("HLSL", "d3d10", d3d10Targets, 2), sm4.Get());
  const char* missing[] = {"ps_5_0"};
  EXPECT_EQ(node->FindCodeBlock("hlsl", "dx9", missing, 1), nullptr);
  EXPECT_EQ(node->FindCodeBlock("glsl", "dx9", dx9Targets, 2), nullptr);
  EXPECT_EQ(node->FindCodeBlock("hlsl", "dx9", nullptr, 0), nullptr);
  // The same interned text matches at once.
  const NiFixedString target("vs_1_1");
  const char* interned[] = {target.GetText()};
  EXPECT_EQ(node->FindCodeBlock("Cg", "PS3", interned, 1), sm2.Get());
  EXPECT_TRUE(NiFragmentCodeBlock::FieldContains(NiFixedString("D3D10/DX9/Xenon/PS3"), "xenon"));
  EXPECT_FALSE(NiFragmentCodeBlock::FieldContains(NiFixedString(), "dx9"));
  EXPECT_FALSE(NiFragmentCodeBlock::FieldContains(NiFixedString("D3D10/DX9"), ""));
}

TEST(MaterialFragments, ClonesCopyTheNodeWithItsBlocksAndDescription) {
  NiMaterialFragmentNodePtr node = Node("Lighting");
  node->AppendDescription("Computes the lights.");
  node->AddCodeBlock(Block("hlsl", "DX9", "ps_2_0", "float4 main() {}"));
  NiMaterialResourcePtr input = new NiMaterialResource;
  input->SetVariable(NiFixedString("Normal"));
  node->AddInput(input);

  NiMaterialFragmentNodePtr clone = node->Clone();
  ASSERT_NE(clone, nullptr);
  EXPECT_NE(clone.Get(), node.Get());
  EXPECT_EQ(clone->GetName(), node->GetName());
  EXPECT_EQ(clone->GetType(), node->GetType());
  EXPECT_STREQ(clone->GetDescription(), "Computes the lights.");
  ASSERT_EQ(clone->GetCodeBlockCount(), 1u);
  EXPECT_EQ(clone->GetCodeBlock(0), node->GetCodeBlock(0));
  ASSERT_EQ(clone->GetInputs().GetSize(), 1u);
  EXPECT_NE(clone->GetInputs().GetAt(0).Get(), input.Get());
  EXPECT_TRUE(clone->GetInputs().GetAt(0)->HasSameFields(*input));

  // Copying into a node appends the description to its own.
  NiMaterialFragmentNodePtr target = Node("Other");
  target->AppendDescription("Mine. ");
  ASSERT_TRUE(target->CopyFrom(*node));
  EXPECT_STREQ(target->GetDescription(), "Mine. Computes the lights.");
  EXPECT_EQ(target->GetName(), node->GetName());
}

TEST(MaterialFragments, CatalogsFindNodesByInternedName) {
  NiFragmentLibraryPtr catalog = new NiFragmentLibrary(5);
  EXPECT_EQ(catalog->GetVersion(), 5u);
  NiMaterialFragmentNodePtr first = Node("Fog");
  NiMaterialFragmentNodePtr second = Node("Fog");
  ASSERT_TRUE(catalog->AddFragment(first));
  ASSERT_TRUE(catalog->AddFragment(second));
  for (int i = 0; i < 150; ++i) ASSERT_TRUE(catalog->AddFragment(Node("Filler")));
  EXPECT_EQ(catalog->GetFragmentCount(), 152u);
  EXPECT_EQ(catalog->GetFragment(NiFixedString("Fog"), false), first.Get());
  NiMaterialFragmentNodePtr clone = catalog->GetFragment(NiFixedString("Fog"), true);
  ASSERT_NE(clone, nullptr);
  EXPECT_NE(clone.Get(), first.Get());
  EXPECT_EQ(clone->GetName(), first->GetName());
  EXPECT_EQ(catalog->GetFragment(NiFixedString("fog"), false), nullptr);
  EXPECT_FALSE(catalog->AddFragment(nullptr));
}

TEST(MaterialFragments, LinksHoldTheirResourcesAndNodes) {
  NiMaterialFragmentNodePtr from = Node("From");
  NiMaterialFragmentNodePtr to = Node("To");
  NiMaterialResourcePtr out = new NiMaterialResource;
  NiMaterialResourcePtr in = new NiMaterialResource;
  NiPointer<NiMaterialLink> link = new NiMaterialLink(out, from, in, to);
  link->SetExpression(NiFixedString("In.WorldPos"));
  EXPECT_TRUE(link->GetExpression().Equals("In.WorldPos"));
  EXPECT_EQ(from->GetRefCount(), 2u);
  EXPECT_EQ(link->GetOutputResource(), out.Get());
  EXPECT_EQ(link->GetInputNode(), to.Get());
  link = nullptr;
  EXPECT_EQ(from->GetRefCount(), 1u);
  EXPECT_EQ(in->GetRefCount(), 1u);
}

}  // namespace
}  // namespace enginetest

#include "engine/collision/NiBoundingVolumeNode.h"

#include <cmath>
#include <vector>

#include "engine/collision/NiBoxBV.h"
#include "engine/collision/NiCapsuleBV.h"
#include "engine/collision/NiCollisionData.h"
#include "engine/collision/NiHalfSpaceBV.h"
#include "engine/collision/NiSphereBV.h"
#include "engine/collision/NiUnionBV.h"
#include "engine/main/geometry/NiCommonSemantics.h"
#include "engine/main/property/NiMaterialProperty.h"
#include "engine/main/property/NiVertexColorProperty.h"
#include "engine/main/property/NiWireframeProperty.h"
#include "engine/mesh/NiMesh.h"

namespace {

struct Builder {
  std::vector<NiPoint3> m_kVertices;
  std::vector<std::uint16_t> m_kIndices;

  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    m_kIndices.push_back(static_cast<std::uint16_t>(a));
    m_kIndices.push_back(static_cast<std::uint16_t>(b));
    m_kIndices.push_back(static_cast<std::uint16_t>(c));
  }

  // A mesh of the vertices and indices, its bound computed.
  NiMesh* MakeMesh() const {
    auto* mesh = new NiMesh;
    if (mesh == nullptr) return nullptr;
    mesh->SetPrimitiveType(NiMesh::PRIMITIVE_TRIANGLES);
    const std::uint8_t access = NiDataStream::ACCESS_CPU_READ | NiDataStream::ACCESS_GPU_READ;
    mesh->AddNewStream(NiCommonSemantics::POSITION(), 0, NiDataStream::F_FLOAT32_3,
                       static_cast<std::uint32_t>(m_kVertices.size()), access, NiDataStream::USAGE_VERTEX,
                       m_kVertices.data());
    mesh->AddNewStream(NiCommonSemantics::GetString(NiCommonSemantics::E_INDEX), 0, NiDataStream::F_UINT16_1,
                       static_cast<std::uint32_t>(m_kIndices.size()), access,
                       NiDataStream::USAGE_VERTEX_INDEX, m_kIndices.data());
    mesh->RecomputePrimitiveCount();
    mesh->UpdateModelBound();
    return mesh;
  }
};

NiPoint3 Unit(NiPoint3 v) {
  v.Unitize();
  return v;
}

// The icosahedron with every face split into four (72 vertices, 80
// triangles), scaled to `radius` around `center`.
void BuildSphere(Builder& builder, const NiPoint3& center, float radius) {
  const float phi = (1.0f + std::sqrt(5.0f)) * 0.5f;
  const NiPoint3 corners[12] = {
      {-1.0f, phi, 0.0f}, {1.0f, phi, 0.0f}, {-1.0f, -phi, 0.0f}, {1.0f, -phi, 0.0f},
      {0.0f, -1.0f, phi}, {0.0f, 1.0f, phi}, {0.0f, -1.0f, -phi}, {0.0f, 1.0f, -phi},
      {phi, 0.0f, -1.0f}, {phi, 0.0f, 1.0f}, {-phi, 0.0f, -1.0f}, {-phi, 0.0f, 1.0f},
  };
  static const std::uint8_t faces[20][3] = {
      {0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
      {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
      {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1},
  };
  const std::uint32_t base = static_cast<std::uint32_t>(builder.m_kVertices.size());
  for (const auto& corner : corners) builder.m_kVertices.push_back(center + Unit(corner) * radius);
  for (const auto& face : faces) {
    const NiPoint3 a = Unit(corners[face[0]]);
    const NiPoint3 b = Unit(corners[face[1]]);
    const NiPoint3 c = Unit(corners[face[2]]);
    const std::uint32_t m = static_cast<std::uint32_t>(builder.m_kVertices.size());
    builder.m_kVertices.push_back(center + Unit(a + b) * radius);
    builder.m_kVertices.push_back(center + Unit(b + c) * radius);
    builder.m_kVertices.push_back(center + Unit(c + a) * radius);
    builder.Triangle(base + face[0], m, m + 2);
    builder.Triangle(base + face[1], m + 1, m);
    builder.Triangle(base + face[2], m + 2, m + 1);
    builder.Triangle(m, m + 1, m + 2);
  }
}

void BuildBox(Builder& builder, const NiBoxBV& box, float scale) {
  const std::uint32_t base = static_cast<std::uint32_t>(builder.m_kVertices.size());
  for (int i = 0; i < 8; ++i) {
    NiPoint3 corner = box.GetCenter();
    for (int axis = 0; axis < 3; ++axis) {
      const float sign = (i >> axis) & 1 ? 1.0f : -1.0f;
      corner += box.GetAxis(axis) * (sign * scale * box.GetExtent(axis));
    }
    builder.m_kVertices.push_back(corner);
  }
  // Two triangles per face; corner bit k set means +axis k.
  static const std::uint8_t quads[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1},
                                           {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
  for (const auto& q : quads) {
    builder.Triangle(base + q[0], base + q[1], base + q[2]);
    builder.Triangle(base + q[0], base + q[2], base + q[3]);
  }
}

// The first in-plane direction of a unit vector.
NiPoint3 Perpendicular(const NiPoint3& u) {
  NiPoint3 p = (std::fabs(u.x) >= std::fabs(u.y) && std::fabs(u.x) >= std::fabs(u.z))
                   ? NiPoint3(-u.y, u.x, 0.0f)
                   : NiPoint3(0.0f, u.z, -u.y);
  p.Unitize();
  return p;
}

void BuildCapsule(Builder& builder, const NiCapsuleBV& capsule, float scale) {
  const float k = 1.05f * scale;
  const NiLineSegment& segment = capsule.GetSegment();
  const float radius = k * capsule.GetRadius();
  const NiPoint3& d = segment.m_kDirection;
  if (d.Length() < 0.00001f) {
    BuildSphere(builder, segment.m_kOrigin, k * radius);
    return;
  }
  const NiPoint3 u = Unit(d);
  const NiPoint3 start = segment.m_kOrigin - (d + u * radius) * (k - 1.0f);
  const NiPoint3 end = segment.m_kOrigin + d * k;
  const NiPoint3 p = Perpendicular(u) * radius;
  const NiPoint3 q = Unit(Perpendicular(u).Cross(u)) * radius;
  const float root2 = std::sqrt(2.0f);
  const std::uint32_t base = static_cast<std::uint32_t>(builder.m_kVertices.size());
  NiPoint3 rim[16];
  for (int i = 0; i < 16; ++i) {
    const float angle = 0.3926991f * static_cast<float>(i);
    rim[i] = q * std::cos(angle) + p * std::sin(angle);
  }
  for (int i = 0; i < 16; ++i) builder.m_kVertices.push_back(start - u * (radius / root2) + rim[i] / root2);
  for (int i = 0; i < 16; ++i) builder.m_kVertices.push_back(start + rim[i]);
  for (int i = 0; i < 16; ++i) builder.m_kVertices.push_back(end + rim[i]);
  for (int i = 0; i < 16; ++i) builder.m_kVertices.push_back(end + u * (radius / root2) + rim[i] / root2);
  builder.m_kVertices.push_back(start - u * radius);
  builder.m_kVertices.push_back(end + u * radius);
  for (std::uint32_t band = 0; band < 3; ++band) {
    for (std::uint32_t i = 0; i < 16; ++i) {
      const std::uint32_t a = base + band * 16 + i;
      const std::uint32_t b = base + band * 16 + (i + 1) % 16;
      builder.Triangle(a, b, b + 16);
      builder.Triangle(a, b + 16, a + 16);
    }
  }
  for (std::uint32_t i = 0; i < 16; ++i) {
    builder.Triangle(base + 64, base + (i + 1) % 16, base + i);
    builder.Triangle(base + 65, base + 48 + i, base + 48 + (i + 1) % 16);
  }
}

void BuildHalfSpace(Builder& builder, const NiHalfSpaceBV& halfSpace, float scale,
                    const NiAVObject& reference) {
  const NiPoint3& n = halfSpace.GetPlane().m_kNormal;
  const NiPoint3 u = Perpendicular(n);
  const NiPoint3 v = n.Cross(u);
  const float size = reference.GetWorldBound().m_fRadius;
  // The point of the plane nearest the origin.
  const NiPoint3 point = n * halfSpace.GetPlane().m_fConstant;
  const NiPoint3 center = point + n * (0.5f * size * (1.0f - scale));
  const std::uint32_t base = static_cast<std::uint32_t>(builder.m_kVertices.size());
  builder.m_kVertices.push_back(center - u * size - v * size);
  builder.m_kVertices.push_back(center + u * size - v * size);
  builder.m_kVertices.push_back(center + u * size + v * size);
  builder.m_kVertices.push_back(center - u * size + v * size);
  builder.Triangle(base, base + 1, base + 2);
  builder.Triangle(base, base + 2, base + 3);
}

void AttachMesh(NiNode* node, const Builder& builder) {
  if (NiMesh* mesh = builder.MakeMesh()) node->AttachChild(mesh);
}

// Adds the meshes of one volume to `node`; false for a kind that cannot be
// drawn.
bool AddVolume(NiNode* node, const NiBoundingVolume& volume, float scale, const NiAVObject* reference,
               bool topLevel) {
  Builder builder;
  switch (volume.Type()) {
    case NiBoundingVolume::SPHERE_BV: {
      const auto& sphere = static_cast<const NiSphereBV&>(volume);
      BuildSphere(builder, sphere.GetCenter(), 1.05f * scale * sphere.GetRadius());
      AttachMesh(node, builder);
      return true;
    }
    case NiBoundingVolume::BOX_BV:
      BuildBox(builder, static_cast<const NiBoxBV&>(volume), scale);
      AttachMesh(node, builder);
      return true;
    case NiBoundingVolume::CAPSULE_BV:
      BuildCapsule(builder, static_cast<const NiCapsuleBV&>(volume), scale);
      AttachMesh(node, builder);
      return true;
    case NiBoundingVolume::UNION_BV: {
      const auto& unionVolume = static_cast<const NiUnionBV&>(volume);
      for (std::uint32_t i = 0; i < unionVolume.GetSize(); ++i) {
        const NiBoundingVolume* child = unionVolume.GetBoundingVolume(i);
        if (child->Type() == NiBoundingVolume::UNION_BV) {
          auto* childNode = new NiNode;
          if (childNode == nullptr) continue;
          node->AttachChild(childNode);
          AddVolume(childNode, *child, scale, reference, false);
        } else if (child->Type() != NiBoundingVolume::HALFSPACE_BV) {
          AddVolume(node, *child, scale, reference, false);
        }
      }
      return true;
    }
    case NiBoundingVolume::HALFSPACE_BV:
      if (topLevel && reference != nullptr) {
        BuildHalfSpace(builder, static_cast<const NiHalfSpaceBV&>(volume), scale, *reference);
        AttachMesh(node, builder);
      }
      return true;
    default:
      return false;
  }
}

}  // namespace

NiNode* NiCreateBoundingVolumeNode(const NiBoundingVolume* volume, const NiPoint3& color, float scale,
                                   const NiAVObject* reference) {
  if (volume == nullptr) return nullptr;
  auto* node = new NiNode;
  if (node == nullptr) return nullptr;
  auto* data = new NiCollisionData(node);
  if (data != nullptr) {
    data->SetCollisionMode(NiCollisionData::NOTEST);
    data->SetPropagationMode(NiCollisionData::PROPAGATE_NEVER);
  }
  if (!AddVolume(node, *volume, scale, reference, true)) {
    delete node;
    return nullptr;
  }

  auto* wireframe = new NiWireframeProperty;
  if (wireframe != nullptr) {
    wireframe->SetWireframe(true);
    node->AttachProperty(wireframe);
  }
  auto* vertexColor = new NiVertexColorProperty;
  if (vertexColor != nullptr) {
    vertexColor->SetSourceMode(static_cast<NiVertexColorProperty::SourceVertexMode>(0));
    vertexColor->SetLightingMode(static_cast<NiVertexColorProperty::LightingMode>(0));
    node->AttachProperty(vertexColor);
  }
  auto* material = new NiMaterialProperty;
  if (material != nullptr) {
    material->SetEmittance(NiColor(color.x, color.y, color.z));
    node->AttachProperty(material);
  }
  return node;
}

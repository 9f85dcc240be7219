<shader name="Unlit/ScreenFade" blend="true" _Color="#00000000">
void main() {
    result = clamp(_Color, 0.0, 1.0);
}
</shader>

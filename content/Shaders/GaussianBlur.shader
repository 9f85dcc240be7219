<!-- _Radius is a share of the picture's height, so it looks the same at every resolution. -->
<shader name="GaussianBlur" _Radius="0.009">
const int kTaps = 24;
const float kGoldenAngle = 2.39996;

// The taps lie on a spiral: that fills a disc evenly in one pass.
void main() {
    vec2 reach = _Radius * vec2(_TexelSize.x / _TexelSize.y, 1.0);
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (int i = 0; i != kTaps; ++i) {
        float squared = (float(i) + 0.5) / float(kTaps);
        float angle = float(i) * kGoldenAngle;
        float weight = exp(-2.0 * squared);
        sum += weight * texture(_MainTex, uv + reach * sqrt(squared) * vec2(cos(angle), sin(angle)));
        total += weight;
    }
    result = sum / total;
}
</shader>

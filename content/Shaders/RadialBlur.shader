<!-- Streaks out from the centre, which stays sharp. _Strength is their length at the edge, as a share of the way in. -->
<shader name="RadialBlur" _Strength="0.16">
const int kTaps = 12;

void main() {
    vec2 outward = uv - 0.5;
    vec2 streak = outward * _Strength * smoothstep(0.08, 0.45, length(outward));
    vec4 sum = vec4(0.0);
    for (int i = 0; i != kTaps; ++i) sum += texture(_MainTex, uv - streak * float(i) / float(kTaps));
    result = sum / float(kTaps);
}
</shader>
